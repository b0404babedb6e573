// The tests' stand-in for the saver on Wayland, on the client layer alone: a
// layer surface on each output in vertical one-pixel stripes of the output's
// own two colours, with a small block moving along the bottom half one step
// per frame the compositor asks for. As the saver, it ends (status 0) on a
// key other than Tab, a button, or a pointer move of more than 2 on both
// axes from where the pointer was first seen; the wheel leaves it running.
// It ends too when the compositor closes the connection or an output comes
// or goes. It says what it sees on standard output, a line each, the
// keyboard's arrival too, for which keys can wait.
//
//   wayland_overlay_driver [--background] [--output NAME]
//
// --background: background-layer surfaces that take no input (the lock
// screen's); --output: only on that output.

#include <poll.h>
#include <xkbcommon/xkbcommon-keysyms.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/linux/wayland/wayland_connection.h"

namespace {

using namespace platform::wayland;

struct TStripes {
    uint32_t Even, Odd;
};

constexpr TStripes kStripes[] = {{0xC03030, 0x802020}, {0x30C030, 0x208020}, {0x3030C0, 0x202080}};
constexpr int32_t kBlock = 16;
constexpr uint32_t kBlockColour = 0xFFFFFF;

struct TShown {
    std::unique_ptr<TLayerSurface> Surface;
    TOutputInfo Output;
    TStripes Colours;
    int32_t BlockX = 0;
};

class TDriver final : public TListener {
public:
    int Run(const TLayerOptions& options, const std::string& only) {
        try {
            FConnection = TConnection::Connect(*this);
            for (const TOutputInfo& output : FConnection->Outputs())
                std::printf("output %s at %d,%d %dx%d scale %d\n", output.Name.c_str(), output.Logical.Left,
                            output.Logical.Top, output.Logical.Right - output.Logical.Left,
                            output.Logical.Bottom - output.Logical.Top, output.Scale);
            if (const auto missing = FConnection->MissingForLayerSurfaces(); !missing.empty()) {
                for (const std::string& name : missing)
                    std::fprintf(stderr, "the compositor offers no %s\n", name.c_str());
                return 1;
            }
            size_t index = 0;
            for (const TOutputInfo& output : FConnection->Outputs()) {
                const TStripes colours = kStripes[index++ % std::size(kStripes)];
                if (only.empty() || output.Name == only)
                    FShown.push_back({FConnection->CreateLayerSurface(output.Id, options), output, colours});
            }
            if (FShown.empty()) return End("no output to show", 1);
            while (FStatus < 0) Wait();
        } catch (const std::exception& error) {
            std::fprintf(stderr, "%s\n", error.what());
            return 1;
        }
        return FStatus;
    }

private:
    void Wait() {
        const bool dispatched = FConnection->BeginWait();
        pollfd fd{FConnection->Descriptor(), FConnection->PollEvents(), 0};
        poll(&fd, 1, dispatched ? 0 : -1);
        FConnection->EndWait(fd.revents);
    }

    int End(const char* why, int status) {
        if (FStatus < 0) {
            std::printf("end: %s\n", why);
            FStatus = status;
        }
        return status;
    }

    TShown& ShownOf(const TLayerSurface& surface) {
        for (TShown& shown : FShown)
            if (shown.Surface.get() == &surface) return shown;
        throw std::logic_error("an event for a surface the driver does not have");
    }

    static TRect BlockAt(const TLayerSurface& surface, int32_t x) {
        const int32_t top = surface.PixelSize().Y * 3 / 4;
        return Bounds(x, top, kBlock, kBlock);
    }

    static uint32_t Expected(const TShown& shown, const TRect& block, int32_t x, int32_t y) {
        if (x >= block.Left && x < block.Right && y >= block.Top && y < block.Bottom) return kBlockColour;
        return (x & 1) == 0 ? shown.Colours.Even : shown.Colours.Odd;
    }

    static void Paint(const TShown& shown, const TSurface& pixels, const TRect& area) {
        const TRect block = BlockAt(*shown.Surface, shown.BlockX);
        for (int32_t y = area.Top; y < area.Bottom; ++y)
            for (int32_t x = area.Left; x < area.Right; ++x) pixels.Row(y)[x] = Expected(shown, block, x, y);
    }

    // The pixels handed out for the next frame must hold the last one
    // presented, whichever buffer they are: a compositor that copies only
    // the damage into a texture of its own (wlroots does) would never show
    // the difference on the screen.
    bool HoldsLastFrame(const TShown& shown, const TSurface& pixels) {
        const TRect block = BlockAt(*shown.Surface, shown.BlockX);
        for (int32_t y = 0; y < pixels.Height; ++y)
            for (int32_t x = 0; x < pixels.Width; ++x)
                if (pixels.Row(y)[x] != Expected(shown, block, x, y)) {
                    std::printf("stale pixel at %d,%d on %s\n", x, y, shown.Output.Name.c_str());
                    return false;
                }
        return true;
    }

    // The block one step on, and what it left behind striped again.
    void Step(TShown& shown) {
        TLayerSurface& surface = *shown.Surface;
        const TSurface pixels = surface.Pixels();
        if (!HoldsLastFrame(shown, pixels)) {
            End("stale pixels", 3);
            return;
        }
        const TRect whole{0, 0, pixels.Width, pixels.Height};
        const TRect old = IntersectRects(BlockAt(surface, shown.BlockX), whole);
        shown.BlockX = (shown.BlockX + 4) % std::max(1, pixels.Width - kBlock);
        const TRect changed = UnionRects(old, IntersectRects(BlockAt(surface, shown.BlockX), whole));
        Paint(shown, pixels, changed);
        surface.Present(changed);
    }

    // A new size: stripes and the block from the start.
    void SurfaceConfigured(TLayerSurface& surface, bool first) override {
        TShown& shown = ShownOf(surface);
        const TSurface pixels = surface.Pixels();
        const TRect whole{0, 0, pixels.Width, pixels.Height};
        shown.BlockX = 0;
        Paint(shown, pixels, whole);
        surface.Present(whole);
        std::printf("%s %s %dx%d pixels %dx%d\n", first ? "ready" : "resized", shown.Output.Name.c_str(),
                    surface.Size().X, surface.Size().Y, surface.PixelSize().X, surface.PixelSize().Y);
    }

    void FrameDone(TLayerSurface& surface) override { Step(ShownOf(surface)); }

    void SurfaceClosed(TLayerSurface& surface) override {
        std::printf("closed %s\n", ShownOf(surface).Output.Name.c_str());
        std::erase_if(FShown, [&](const TShown& shown) { return shown.Surface.get() == &surface; });
        if (FShown.empty()) End("every surface closed", 1);
    }

    void OutputAdded(const TOutputInfo&) override { End("an output came", 0); }
    void OutputRemoved(const TOutputInfo&) override { End("an output went", 0); }
    void Disconnected(const std::string& reason) override {
        std::printf("disconnected: %s\n", reason.c_str());
        End("disconnected", 0);
    }

    // The pointer in the compositor's global space, where a move counts the same on every output.
    void PointerAt(TLayerSurface& surface, double x, double y) {
        const TRect& place = ShownOf(surface).Output.Logical;
        const double globalX = place.Left + x, globalY = place.Top + y;
        if (!FOrigin) {
            FOrigin = {globalX, globalY};
            std::printf("origin %g %g\n", globalX, globalY);
            return;
        }
        std::printf("moved %g %g\n", globalX, globalY);
        if (std::fabs(globalX - FOrigin->first) > 2 && std::fabs(globalY - FOrigin->second) > 2)
            End("pointer moved", 0);
    }

    void PointerEntered(TLayerSurface& surface, double x, double y) override { PointerAt(surface, x, y); }
    void PointerMoved(TLayerSurface& surface, double x, double y) override { PointerAt(surface, x, y); }
    void PointerButton(TLayerSurface&, uint32_t button, bool pressed) override {
        if (pressed) {
            std::printf("button %#x\n", button);
            End("button", 0);
        }
    }
    void PointerAxis(TLayerSurface&, uint32_t axis, double value) override {
        std::printf("axis %u %g kept\n", axis, value);
    }

    void KeyboardEntered(TLayerSurface& surface) override {
        std::printf("keyboard %s\n", ShownOf(surface).Output.Name.c_str());
    }
    void Key(TLayerSurface&, const TKey& key) override {
        if (!key.Pressed) return;
        const bool tab = key.Keysym == XKB_KEY_Tab || key.Keysym == XKB_KEY_ISO_Left_Tab;
        std::printf("key %#x%s%s\n", key.Keysym, key.Shift ? " shift" : "", tab ? " kept" : "");
        if (!tab) End("key", 0);
    }

    std::unique_ptr<TConnection> FConnection;
    // After the connection: the surfaces, which hold its proxies, go first.
    std::vector<TShown> FShown;
    std::optional<std::pair<double, double>> FOrigin;
    int FStatus = -1;
};

}  // namespace

int main(int argc, char** argv) {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    TLayerOptions options;
    std::string only;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--background") == 0) {
            options.Layer = TLayer::Background;
            options.TakesInput = false;
        } else if (std::strcmp(argv[i], "--output") == 0 && i + 1 < argc) {
            only = argv[++i];
        } else {
            std::fprintf(stderr, "usage: %s [--background] [--output NAME]\n", argv[0]);
            return 2;
        }
    }
    TDriver driver;
    return driver.Run(options, only);
}
