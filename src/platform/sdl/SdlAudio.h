#pragma once

#include "engine/Device.h"

#include <unordered_map>

struct Mix_Chunk;
struct _Mix_Music;

namespace qm {

/// Effects and music through SDL_mixer. Without an audio device it plays in silence: loads still hand
/// out handles, so the game behaves the same with or without sound.
class SdlAudio final : public AudioOut {
public:
    static constexpr int CHANNELS = 32;

    /// Opens the audio device, or says once on standard error that the game plays in silence.
    SdlAudio();
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool silent() const { return !_open; }

    SoundHandle loadEffect(const std::filesystem::path& file) override;
    SoundHandle loadEffect(std::span<const std::byte> bytes) override;
    SoundHandle loadMusic(const std::filesystem::path& file) override;
    int playEffect(SoundHandle sound, float volume, int loops, int maxMs) override;
    void playMusic(SoundHandle music, float volume, int loops) override;
    void setEffectVolume(int channel, float volume) override;
    void setMusicVolume(float volume) override;
    void stopEffect(int channel) override;
    bool isEffectPlaying(int channel) override;
    void release(SoundHandle sound) override;

private:
    SoundHandle nextHandle();

    bool _subsystem = false;
    bool _open = false;
    SoundHandle _next = 1;
    std::unordered_map<SoundHandle, Mix_Chunk*> _effects;
    std::unordered_map<SoundHandle, _Mix_Music*> _music;
};

/// 0..1 to the mixer's 0..MIX_MAX_VOLUME, clamped.
int mixerVolume(float volume);

} // namespace qm
