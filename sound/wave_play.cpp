/*
 * Keeps a wave's bytes in memory and hands them to the platform's sound call. New bytes from a
 * stream, a file, a definition or another wave all end in Changed, which marks the wave and tells
 * its handler. The player works out its flags when the options are set, so Play only passes
 * pointer, size and flags. The bytes must stay in place while an asynchronous sound runs.
 */
#include "sound/wave_play.h"

#include <algorithm>

#include "framework/file_stream.h"
#include "framework/screen.h"
#include "platform/Platform.h"

namespace {

// Same order as TWavePlayOpt; a new option needs its name at the matching place.
constexpr const char* kOptionNames[] = {"wpoSync", "wpoAsync", "wpoNoDefault", "wpoLoop", "wpoNoStop"};

// The set's bits are not the flag bits, so each option maps on its own.
uint16_t SoundFlagsFor(TOptionsSet options) {
    // The memory flag is always set, because the player passes a block of bytes and no file name.
    uint16_t flags = platform::kSoundMemory;
    if (options.Contains(wpoSync)) flags |= platform::kSoundSync;
    if (options.Contains(wpoAsync)) flags |= platform::kSoundAsync;
    if (options.Contains(wpoNoDefault)) flags |= platform::kSoundNoDefault;
    if (options.Contains(wpoLoop)) flags |= platform::kSoundLoop;
    if (options.Contains(wpoNoStop)) flags |= platform::kSoundNoStop;
    return flags;
}

// The hourglass shows while the sound call runs, for a stop too; the default
// cursor comes back whatever happens, not the one that was set before. Pinned
// by WavePlayTest.EnabledPlayRunsEventsAroundTheHourGlassAndTheSoundCall.
template <class Step>
void WithHourGlass(Step step) {
    try {
        Screen.SetCursor(crHourGlass);
        step();
    } catch (...) {
        Screen.SetCursor(crDefault);
        throw;
    }
    Screen.SetCursor(crDefault);
}

}  // namespace

const TClassInfo& TWave::StaticClassInfo() {
    static const TClassInfo info = TClassBuilder<TWave>("TWave", &TPersistent::StaticClassInfo()).Build();
    return info;
}

void TWave::Assign(const TPersistent* source) {
    if (const auto* wave = dynamic_cast<const TWave*>(source)) {
        // Assigning a wave to itself skips the copy but still reports a change.
        if (wave != this) {
            FData.SetSize(wave->FData.Size());
            std::copy_n(wave->Memory(), wave->Size(), static_cast<uint8_t*>(FData.Memory()));
        }
        Changed();
    } else if (source == nullptr) {
        Changed();
    } else {
        TPersistent::Assign(source);
    }
}

void TWave::LoadFromStream(TStream& stream) {
    const int64_t size = stream.Size();
    FData.SetSize(size);
    stream.ReadBuffer(FData.Memory(), static_cast<size_t>(size));
    // Comes last, so that the handler sees the complete bytes; a read that throws reports nothing.
    Changed();
}

void TWave::SaveToStream(TStream& stream) const { FData.SaveToStream(stream); }

void TWave::LoadFromFile(const std::string& fileName) {
    TFileStream file(fileName, fmOpenRead);
    LoadFromStream(file);
}

void TWave::SaveToFile(const std::string& fileName) const {
    TFileStream file(fileName, fmCreate);
    SaveToStream(file);
}

void TWave::DefineProperties(TFiler& filer) {
    // Both directions pass through a temporary stream, so that overrides of ReadData and WriteData
    // take part.
    filer.DefineBinaryProperty(
        "Data",
        [this](std::span<const uint8_t> bytes) {
            TMemoryStream stored;
            stored.WriteBuffer(bytes.data(), bytes.size());
            // Writing left the position at the end, and LoadFromStream reads from where the stream
            // stands.
            stored.SetPosition(0);
            ReadData(stored);
        },
        [this] {
            TMemoryStream stored;
            WriteData(stored);
            const auto* first = static_cast<const uint8_t*>(stored.Memory());
            return TBytes(first, first + stored.Size());
        },
        true);
}

void TWave::ReadData(TStream& stream) { LoadFromStream(stream); }

void TWave::WriteData(TStream& stream) const { SaveToStream(stream); }

void TWave::Changed() {
    // Set before the handler runs, which can therefore already see Modified as true.
    FModified = true;
    if (FOnChange) FOnChange(this);
}

// FSoundFlags is computed from FOptions, which is declared before it and so already holds wpoSync.
// Keep the members in that order.
TWavePlayer::TWavePlayer(TComponent* owner)
    : TComponent(owner), FSoundFlags(SoundFlagsFor(FOptions)), FWave(std::make_unique<TWave>()) {}

// The body runs before FWave is destroyed, so the bytes still exist while the sound is being
// stopped.
TWavePlayer::~TWavePlayer() { platform::PlaySoundImage(nullptr, 0, platform::kSoundSync); }

const TClassInfo& TWavePlayer::StaticClassInfo() {
    static const TClassInfo info =
        TClassBuilder<TWavePlayer>("TWavePlayer", &TComponent::StaticClassInfo())
            .Bool("Enabled", &TWavePlayer::Enabled, &TWavePlayer::SetEnabled)
            .SetOf("Options", &TWavePlayer::Options, &TWavePlayer::SetOptions, kOptionNames,
                   std::optional(TOptionsSet{wpoSync}))
            .Object("Wave", &TWavePlayer::Wave)
            .Event("BeforePlay", &TWavePlayer::FBeforePlay)
            .Event("AfterPlay", &TWavePlayer::FAfterPlay)
            .Creatable()
            .Build();
    return info;
}

void TWavePlayer::SetOptions(TOptionsSet options) {
    if (options == FOptions) return;
    FOptions = options;
    FSoundFlags = SoundFlagsFor(options);
}

void TWavePlayer::Play() {
    if (!FEnabled) return;
    // Runs before the wave and flags are read, so the handler may still replace either. Disabling
    // the player here no longer prevents this play.
    if (FBeforePlay) FBeforePlay(this);
    WithHourGlass([this] { platform::PlaySoundImage(FWave->Memory(), FWave->Size(), FSoundFlags); });
    // Follows the return of the sound call, which for an asynchronous sound is not its end. If the
    // call throws, this event is skipped.
    if (FAfterPlay) FAfterPlay(this);
}

void TWavePlayer::Stop() {
    WithHourGlass([] { platform::PlaySoundImage(nullptr, 0, platform::kSoundSync); });
}
