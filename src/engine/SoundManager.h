#pragma once

#include "engine/Device.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace qm {

class Scope;

/// Sounds played by key. A key may carry a gap: played with a number, it does not start again within
/// that many milliseconds of its last start, so a burst of taps does not stack the same sound.
class SoundManager {
public:
    enum class Group { Music, Effects };

    explicit SoundManager(AudioOut& audio) : _audio(audio) {}

    void registerSound(const std::string& key, SoundHandle source, bool isMusic, float volume, int loops,
                       Group group);
    bool isRegistered(const std::string& key) const { return _sounds.contains(key); }
    /// An unregistered key plays nothing.
    void play(const std::string& key, std::optional<int> gapMs = std::nullopt);
    void stop(const std::string& key);
    void setVolume(const std::string& key, float volume);
    /// Moves a key's volume to `volume` over `seconds`, as a tween of `scope`.
    void tweenVolume(Scope& scope, const std::string& key, float volume, double seconds);
    void setMasterVolume(float volume);
    float masterVolume() const { return _master; }
    void setMute(bool mute);
    bool muted() const { return _muted; }

    /// Keys started since the last call (for the test driver).
    std::vector<std::string> takePlayed();
    /// The clock the gaps are measured on.
    void setTime(double nowMs) { _now = nowMs; }

private:
    struct Sound {
        SoundHandle source{};
        bool music{};
        float volume{};
        int loops{};
        Group group{};
        std::vector<int> channels;
        std::optional<double> lastStart;
    };
    /// Table volumes go up to 2 and the mixer stops at 1: halve them, so that their ratios hold.
    float gain(const Sound& s) const { return _muted ? 0.0f : s.volume / 2.0f * _master; }
    void applyVolume(Sound& s);

    AudioOut& _audio;
    std::map<std::string, Sound> _sounds;
    std::vector<std::string> _played;
    float _master = 1;
    bool _muted = false;
    double _now = 0;
};

} // namespace qm
