#include "platform/linux/dialogs/gtk_loader.h"

#include <dlfcn.h>

#include <filesystem>
#include <optional>

#include "base/icon_image.h"
#include "platform/linux/core/events.h"
#include "platform/linux/core/display_choice.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

struct TLoad {
    const gtk::TModule* Module = nullptr;
    std::string Failure;  // why Module is null
};

// Where the package puts the module, and beside the program (a build tree).
std::vector<fs::path> ModulePaths() {
    const fs::path folder = fs::path(ExecutablePath()).parent_path();
    return {(folder / WINTREL_GTK_MODULE_FOLDER / gtk::kModuleFile).lexically_normal(), folder / gtk::kModuleFile};
}

const gtk::THost& Host() {
    static const std::optional<TIconImage> icon = [] {
        const auto file = EmbeddedResource("wintrel.ico");
        return file ? DecodeIcon(*file) : std::nullopt;
    }();
    static const gtk::THost host = {
        .Post = [](EventKind kind, WindowHandle window, const Event& event) { Post(kind, window, event); },
        .IconPixels = icon ? std::span<const uint32_t>(icon->Pixels) : std::span<const uint32_t>(),
        .IconWidth = icon ? icon->Width : 0,
        .IconHeight = icon ? icon->Height : 0,
    };
    return host;
}

const gtk::TModule* Open(std::string& failure) {
    const std::vector<fs::path> paths = ModulePaths();
    for (const fs::path& path : paths) {
        std::error_code unused;
        if (!fs::exists(path, unused)) continue;
        void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (library == nullptr) {
            failure = dlerror();
            return nullptr;
        }
        const auto entry = reinterpret_cast<gtk::TModuleEntry>(dlsym(library, gtk::kModuleEntry));
        const gtk::TModule* module = entry != nullptr ? entry() : nullptr;
        if (module == nullptr || module->Version != gtk::kModuleVersion) {
            failure = path.string() + " is of another build";
            return nullptr;
        }
        return module;
    }
    failure = std::string("no ") + gtk::kModuleFile + " in " + paths[0].parent_path().string() + " or " +
              paths[1].parent_path().string();
    return nullptr;
}

const TLoad& Opened() {
    static const TLoad opened = [] {
        TLoad result;
        result.Module = Open(result.Failure);
        if (result.Module == nullptr) result.Failure = "cannot load the dialogs: " + result.Failure;
        return result;
    }();
    return opened;
}

// GTK starts once, on the display GDK opens itself.
bool Started(const gtk::TModule& module) {
    static const bool started = module.Start(&Host());
    return started;
}

}  // namespace

const gtk::TModule* LoadedGtkModule() {
    const gtk::TModule* module = Opened().Module;
    return module != nullptr && Started(*module) ? module : nullptr;
}

// A module that is not there is the first thing to say: the display may come
// back, a broken installation does not mend.
const gtk::TModule& RequireGtkModule() {
    const TLoad& opened = Opened();
    if (opened.Module == nullptr) throw EDisplayUnavailable(opened.Failure);
    // GTK opens a display itself, a Wayland compositor's before X's.
    if (!Started(*opened.Module)) throw EDisplayUnavailable(DisplayFailureText(InWaylandSession()));
    return *opened.Module;
}

}  // namespace platform
