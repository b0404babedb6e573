// The tests' stand-in for a lock screen that runs a background program the
// way swaylock-plugin does, with the program's connection in WAYLAND_SOCKET:
// here a connection this helper makes to the compositor. On SIGUSR1, or when
// the time is up, it ends the connection with shutdown(2): closing our copy
// of the socket would not, as the program holds another. Then it waits for
// the program and ends with its status, saying on standard output how long
// the program took to end after the shutdown.
//
//   wayland_socket_pass [--timeout SECONDS] PROGRAM [ARGUMENT...]

#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Where libwayland looks for WAYLAND_DISPLAY's socket.
std::string SocketPath() {
    const char* name = std::getenv("WAYLAND_DISPLAY");
    if (name == nullptr || *name == '\0') name = "wayland-0";
    if (name[0] == '/') return name;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    return std::string(runtime != nullptr ? runtime : "") + "/" + name;
}

int ConnectToCompositor() {
    const std::string path = SocketPath();
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path) return -1;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) < 0) {
        close(fd);
        return -1;
    }
    return fd;
}

// The descriptor the child inherits (a duplicate has no close-on-exec).
[[noreturn]] void RunChild(int socket, const sigset_t& unblock, char** argv) {
    const int passed = dup(socket);
    setenv("WAYLAND_SOCKET", std::to_string(passed).c_str(), 1);
    unsetenv("WAYLAND_DISPLAY");
    sigprocmask(SIG_UNBLOCK, &unblock, nullptr);
    execvp(argv[0], argv);
    std::perror(argv[0]);
    _exit(127);
}

int StatusOf(int status) {
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    return 128 + WTERMSIG(status);
}

double MillisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
    int first = 1;
    long timeout = 30;
    if (argc > 2 && std::strcmp(argv[1], "--timeout") == 0) {
        timeout = std::strtol(argv[2], nullptr, 10);
        first = 3;
    }
    if (first >= argc || timeout <= 0) {
        std::fprintf(stderr, "usage: %s [--timeout SECONDS] PROGRAM [ARGUMENT...]\n", argv[0]);
        return 2;
    }
    const int socket = ConnectToCompositor();
    if (socket < 0) {
        std::fprintf(stderr, "cannot connect to %s: %s\n", SocketPath().c_str(), std::strerror(errno));
        return 1;
    }
    // Both signals wait in a set until sigtimedwait takes them.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGUSR1);
    sigaddset(&signals, SIGCHLD);
    sigprocmask(SIG_BLOCK, &signals, nullptr);
    const pid_t child = fork();
    if (child < 0) {
        std::perror("fork");
        return 1;
    }
    if (child == 0) RunChild(socket, signals, argv + first);

    timespec wait{timeout, 0};
    int status = 0;
    const int signal = sigtimedwait(&signals, nullptr, &wait);
    if (signal == SIGCHLD && waitpid(child, &status, WNOHANG) == child) {
        std::printf("the program ended before the shutdown\n");
        return StatusOf(status);
    }
    std::printf(signal == SIGUSR1 ? "shutdown on request\n" : "shutdown at the timeout\n");
    const auto shutdownAt = std::chrono::steady_clock::now();
    shutdown(socket, SHUT_RDWR);
    // Five seconds for the program to notice.
    sigdelset(&signals, SIGUSR1);
    for (timespec grace{5, 0}; waitpid(child, &status, WNOHANG) == 0;) {
        if (sigtimedwait(&signals, nullptr, &grace) < 0 && errno == EAGAIN) {
            std::printf("the program still runs 5 s after the shutdown\n");
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            return 124;
        }
    }
    std::printf("the program ended %.0f ms after the shutdown\n", MillisecondsSince(shutdownAt));
    return StatusOf(status);
}
