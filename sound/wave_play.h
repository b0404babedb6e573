#pragma once

// qvWavePlay: a wave file held in memory, and the component that plays it
// through the platform's sound call.

#include <cstdint>
#include <memory>
#include <string>

#include "framework/component.h"
#include "framework/memory_stream.h"
#include "framework/notify_event.h"
#include "framework/set.h"

enum TWavePlayOpt { wpoSync, wpoAsync, wpoNoDefault, wpoLoop, wpoNoStop };
using TOptionsSet = TSet<TWavePlayOpt>;

// The complete bytes of one RIFF WAVE file, exactly as the file lies on disk,
// in one memory block that the sound call reads in place. Definitions store
// them as the binary property "Data".
class TWave : public TPersistent {
public:
    TWave() = default;
    TWave(const TWave&) = delete;
    TWave& operator=(const TWave&) = delete;

    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

    // Copies another wave's bytes; null keeps the bytes. Both count as a change.
    void Assign(const TPersistent* source) override;

    // Takes the stream's whole content, so the stream must stand at its start.
    void LoadFromStream(TStream& stream);
    void SaveToStream(TStream& stream) const;
    virtual void LoadFromFile(const std::string& fileName);
    virtual void SaveToFile(const std::string& fileName) const;

    // The first held byte, or null when the wave holds none.
    const uint8_t* Memory() const { return static_cast<const uint8_t*>(FData.Memory()); }
    size_t Size() const { return static_cast<size_t>(FData.Size()); }
    bool Modified() const { return FModified; }
    const TNotifyEvent& OnChange() const { return FOnChange; }
    void SetOnChange(TNotifyEvent handler) { FOnChange = std::move(handler); }

protected:
    void DefineProperties(TFiler& filer) override;
    virtual void ReadData(TStream& stream);
    virtual void WriteData(TStream& stream) const;
    void Changed();

private:
    bool FModified = false;
    TMemoryStream FData;
    TNotifyEvent FOnChange;
};

// Hands its wave to the platform's sound call with flags derived from Options,
// between the BeforePlay and AfterPlay events.
class TWavePlayer : public TComponent {
public:
    explicit TWavePlayer(TComponent* owner);
    // Stops any sound first: an asynchronous one still reads the wave.
    ~TWavePlayer() override;

    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

    // A sound that is playing goes on when the player is disabled.
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool enabled) { FEnabled = enabled; }
    TOptionsSet Options() const { return FOptions; }
    void SetOptions(TOptionsSet options);
    uint16_t SoundFlags() const { return FSoundFlags; }
    // The player keeps its own wave; writing copies the given one's bytes.
    TWave* Wave() const { return FWave.get(); }
    void SetWave(const TWave* wave) { FWave->Assign(wave); }
    const TNotifyEvent& BeforePlay() const { return FBeforePlay; }
    void SetBeforePlay(TNotifyEvent handler) { FBeforePlay = std::move(handler); }
    const TNotifyEvent& AfterPlay() const { return FAfterPlay; }
    void SetAfterPlay(TNotifyEvent handler) { FAfterPlay = std::move(handler); }

    void Play();
    // Stops any sound, enabled or not.
    void Stop();

private:
    bool FEnabled = true;
    TOptionsSet FOptions{wpoSync};
    uint16_t FSoundFlags;
    std::unique_ptr<TWave> FWave;
    TNotifyEvent FBeforePlay;
    TNotifyEvent FAfterPlay;
};
