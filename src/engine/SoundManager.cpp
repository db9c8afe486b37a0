/*
 * Keeps a table of sounds by key and drives the audio device from it. Effects remember the
 * channels they play on, so that later volume changes and stops can find them. Gaps are measured
 * on the time Engine::step() sets, so two plays within one step are 0 ms apart.
 */
#include "engine/SoundManager.h"

#include "engine/Scope.h"

#include <algorithm>
#include <utility>

namespace qm {

void SoundManager::registerSound(const std::string& key, SoundHandle source, bool isMusic, float volume,
                                 int loops, Group group) {
    // Registering a key again replaces its whole entry, channels and last start included.
    _sounds[key] = Sound{source, isMusic, volume, loops, group, {}, std::nullopt};
}

void SoundManager::play(const std::string& key, std::optional<int> gapMs) {
    auto it = _sounds.find(key);
    if (it == _sounds.end()) {
        return;
    }
    Sound& s = it->second;
    // With a gap of 100 and a start at 1000, a play at 1050 is dropped and one at 1100 starts.
    // Without a gap it goes ahead, yet still counts as the last start.
    if (gapMs && s.lastStart && _now - *s.lastStart < *gapMs) {
        return;
    }
    s.lastStart = _now;
    _played.push_back(key);
    if (s.music) {
        _audio.playMusic(s.source, gain(s), s.loops);
        return;
    }
    // Finished channels are forgotten first, since the device may hand their numbers out again.
    std::erase_if(s.channels, [this](int ch) { return !_audio.isEffectPlaying(ch); });
    int channel = _audio.playEffect(s.source, gain(s), s.loops, 0);
    if (channel >= 0) {
        // A channel now playing this key belongs to no other key.
        for (auto& [otherKey, other] : _sounds) {
            std::erase(other.channels, channel);
        }
        s.channels.push_back(channel);
    }
}

void SoundManager::stop(const std::string& key) {
    auto it = _sounds.find(key);
    if (it == _sounds.end()) {
        return;
    }
    for (int ch : it->second.channels) {
        _audio.stopEffect(ch);
    }
    it->second.channels.clear();
}

void SoundManager::applyVolume(Sound& s) {
    if (s.music) {
        _audio.setMusicVolume(gain(s));
        return;
    }
    for (int ch : s.channels) {
        _audio.setEffectVolume(ch, gain(s));
    }
}

void SoundManager::setVolume(const std::string& key, float volume) {
    auto it = _sounds.find(key);
    if (it != _sounds.end()) {
        it->second.volume = volume;
        applyVolume(it->second);
    }
}

void SoundManager::tweenVolume(Scope& scope, const std::string& key, float volume, double seconds) {
    auto it = _sounds.find(key);
    if (it == _sounds.end()) {
        return;
    }
    // Starts from the stored volume and looks the key up afresh at every change.
    scope.tweenValue(seconds, it->second.volume, volume, [this, key](float v) { setVolume(key, v); });
}

void SoundManager::setMasterVolume(float volume) {
    _master = std::clamp(volume, 0.0f, 1.0f);
    for (auto& [key, s] : _sounds) {
        applyVolume(s);
    }
}

void SoundManager::setMute(bool mute) {
    // Stored volumes stay as they are, so unmuting brings them back.
    _muted = mute;
    for (auto& [key, s] : _sounds) {
        applyVolume(s);
    }
}

std::vector<std::string> SoundManager::takePlayed() {
    return std::exchange(_played, {});
}

} // namespace qm
