// Writes every picture and the sound of the saver from fixed seeds:
//   asset_generator <repository root>
// The files it writes under saver/ and resources/ are committed; previews for
// judging the art go to build/previews/ under the same root.
#include "tools/background_art.h"
#include "tools/carol.h"
#include "tools/contact_sheet.h"
#include "tools/description_file.h"
#include "tools/icon_art.h"
#include "tools/icon_file.h"
#include "tools/sleigh_team.h"
#include "tools/sprite_pair.h"
#include "tools/wave_file.h"

#include <filesystem>
#include <iostream>
#include <string>

namespace {

SpritePair RenderSprite(int width, int height, double min_line_px) {
    Surface art = NewSurface(width, height, CAIRO_FORMAT_ARGB32);
    PaintSleighTeam(art.get(), min_line_px);
    return SplitSprite(art.get());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: asset_generator <repository root>\n";
        return 2;
    }
    const std::filesystem::path root = argv[1];
    const std::filesystem::path previews = root / "build" / "previews";
    std::filesystem::create_directories(previews);
    std::filesystem::create_directories(root / "saver");
    std::filesystem::create_directories(root / "resources");

    Surface background = PaintBackground();
    SpritePair large = RenderSprite(280, 150, 0.0);
    SpritePair small = RenderSprite(60, 32, 0.7);
    WritePreviews(previews.string(), background.get(), large, small);

    constexpr int kSoundFrames = 179000, kSoundRate = 22050;
    WriteWaveFile((root / "saver" / "sleigh_bells.wav").string(), Master(PerformCarol(kSoundFrames, kSoundRate), -3.0),
                  kSoundRate);
    WriteIconFile((root / "resources" / "wintrel.ico").string(), PaintIcon());
    WriteDescriptionFile((root / "resources" / "description.bin").string(), "CRNSAVE : Screen Saver.Wintrel");
    return 0;
}
