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
#include "tools/picture_file.h"
#include "tools/sleigh_team.h"
#include "tools/sprite_pair.h"
#include "tools/wave_file.h"

#include <filesystem>
#include <iostream>
#include <string>

namespace {

// The sprite is painted on an ARGB32 surface because SplitSprite needs the alpha to tell the
// sleigh from its empty surroundings. The surface is released on return, so the pair must stand on
// its own.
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
    // The root is used as given, so a relative path counts from the current directory.
    const std::filesystem::path root = argv[1];
    const std::filesystem::path saver = root / "saver", resources = root / "resources";
    const std::filesystem::path previews = root / "build" / "previews";
    // The folders come first because an output stream does not create missing directories. Folders
    // that already exist are left as they are.
    for (const auto& folder : {saver, resources, previews}) std::filesystem::create_directories(folder);

    Surface background = PaintBackground();
    SpritePair large = RenderSprite(280, 150, 0.0);
    // The small sprite is painted afresh at its own size instead of being scaled down from the
    // large one, with 0.7 as its minimum line width.
    SpritePair small = RenderSprite(60, 32, 0.7);
    SavePicture(background.get(), pf24bit, (saver / "background.bmp").string());
    // The large mask is stored with 1 bit per pixel and the small one with 24, so whatever loads
    // these files depends on the formats chosen here.
    SavePicture(large.mask.get(), pf1bit, (saver / "sleigh_large_mask.bmp").string());
    SavePicture(large.image.get(), pf24bit, (saver / "sleigh_large_image.bmp").string());
    SavePicture(small.mask.get(), pf24bit, (saver / "sleigh_small_mask.bmp").string());
    SavePicture(small.image.get(), pf24bit, (saver / "sleigh_small_image.bmp").string());
    WritePreviews(previews.string(), background.get(), large, small);

    // 179000 frames at 22050 per second last about 8.12 seconds. The carol spreads its 16 beats
    // over that length, so a beat takes about 0.51 seconds, and a new frame count changes the
    // tempo but not the pitch.
    constexpr int kSoundFrames = 179000, kSoundRate = 22050;
    WriteWaveFile((saver / "sleigh_bells.wav").string(), Master(PerformCarol(kSoundFrames, kSoundRate), -3.0),
                  kSoundRate);
    WriteIconFile((resources / "wintrel.ico").string(), PaintIcon());
    WriteDescriptionFile((resources / "description.bin").string(), "CRNSAVE : Screen Saver.Wintrel");
    return 0;
}
