/*
 * Keeps decoded effects and streamed music under numeric handles and plays them through SDL_mixer.
 * The constructor settles whether the device is open, and the later methods branch on that. Loads
 * store a pointer under a new handle, or a null one in silence, which the play methods turn into a
 * no-op. Playing an effect yields a channel number, which the volume, stop and query methods take.
 * Both tables draw on one counter, so a handle alone tells release which table to look in.
 */
#include "platform/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <cmath>
#include <fcntl.h>
#include <fstream>
#include <iostream>
#include <limits>
#include <unistd.h>

namespace qm {

namespace {

/// Silences standard error for its lifetime. The sound libraries below SDL print pages of their own
/// when there is no sound card; the game says that in one line instead.
class QuietStderr {
public:
    // The real stderr is duplicated before it is replaced; if that fails, nothing is redirected,
    // since there would be no way back.
    QuietStderr() : _saved(dup(STDERR_FILENO)) {
        int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (_saved >= 0 && null >= 0) {
            dup2(null, STDERR_FILENO);
        }
        if (null >= 0) {
            ::close(null);
        }
    }
    ~QuietStderr() {
        if (_saved >= 0) {
            dup2(_saved, STDERR_FILENO);
            ::close(_saved);
        }
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int _saved;
};

} // namespace

int mixerVolume(float volume) {
    if (!(volume > 0)) {
        return 0; // NaN too
    }
    // With MIX_MAX_VOLUME at 128, 0.3 gives 38.4 and so 38, while 2.0 is cut to 1.0 and gives 128.
    return static_cast<int>(std::lround(std::min(volume, 1.0f) * MIX_MAX_VOLUME));
}

SdlAudio::SdlAudio() {
    {
        // Must be gone before the message below is printed, or that would land in /dev/null as
        // well; hence the inner block.
        QuietStderr quiet;
        _subsystem = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        if (_subsystem) {
            Mix_Init(MIX_INIT_OGG);
            // A buffer of 1024 sample frames at 44100 Hz lasts about 23 ms.
            _open = Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
        }
    }
    if (_open) {
        Mix_AllocateChannels(CHANNELS);
    } else {
        std::cerr << "no audio device: playing in silence" << std::endl;
    }
}

SdlAudio::~SdlAudio() {
    if (_open) {
        // Playback stops before the chunks and music it reads from are freed, and both are freed
        // while the mixer is still open.
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        for (auto& entry : _effects) {
            if (entry.second) {
                Mix_FreeChunk(entry.second);
            }
        }
        for (auto& entry : _music) {
            if (entry.second) {
                Mix_FreeMusic(entry.second);
            }
        }
        Mix_CloseAudio();
    }
    // Tested apart from _open: the subsystem may have started even though no device could be
    // opened.
    if (_subsystem) {
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

SoundHandle SdlAudio::nextHandle() {
    SoundHandle h = _next++;
    // 0 is what a failed load returns, so it is never handed out as a handle.
    if (_next == 0) {
        _next = 1;
    }
    return h;
}

SoundHandle SdlAudio::loadEffect(const std::filesystem::path& file) {
    if (!_open) {
        // In silence a file that is there counts as loaded, one that is missing still fails.
        std::ifstream probe(file, std::ios::binary);
        if (!probe) {
            return 0;
        }
        SoundHandle h = nextHandle();
        _effects[h] = nullptr;
        return h;
    }
    // The final 1 makes the mixer close the stream, also when decoding fails. A file that can't be
    // opened gives a null stream, which ends as a null chunk.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromFile(file.string().c_str(), "rb"), 1);
    if (!chunk) {
        return 0;
    }
    SoundHandle h = nextHandle();
    _effects[h] = chunk;
    return h;
}

SoundHandle SdlAudio::loadEffect(std::span<const std::byte> bytes) {
    // The size is passed on as an int below, so anything larger is refused first.
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        return 0;
    }
    if (!_open) {
        SoundHandle h = nextHandle();
        _effects[h] = nullptr;
        return h;
    }
    // The chunk is decoded here and keeps no reference to the bytes.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    if (!chunk) {
        return 0;
    }
    SoundHandle h = nextHandle();
    _effects[h] = chunk;
    return h;
}

SoundHandle SdlAudio::loadMusic(const std::filesystem::path& file) {
    if (!_open) {
        std::ifstream probe(file, std::ios::binary);
        if (!probe) {
            return 0;
        }
        SoundHandle h = nextHandle();
        _music[h] = nullptr;
        return h;
    }
    // Streamed from the file as it plays.
    _Mix_Music* music = Mix_LoadMUS(file.string().c_str());
    if (!music) {
        return 0;
    }
    SoundHandle h = nextHandle();
    _music[h] = music;
    return h;
}

int SdlAudio::playEffect(SoundHandle sound, float volume, int loops, int maxMs) {
    auto it = _effects.find(sound);
    if (it == _effects.end() || !_open || !it->second) {
        return -1;
    }
    // Pick the channel first so that the sound never starts at the channel's old volume.
    int channel = Mix_GroupAvailable(-1);
    // With all channels busy the new sound is dropped; none that is playing gets cut off.
    if (channel < 0) {
        return -1;
    }
    Mix_Volume(channel, mixerVolume(volume));
    // Loops count the repeats after the first play: 0 plays once, 2 plays three times, and any
    // negative value repeats endlessly. A maxMs of 0 or less sets no time limit.
    return Mix_PlayChannelTimed(channel, it->second, loops < 0 ? -1 : loops, maxMs > 0 ? maxMs : -1);
}

void SdlAudio::playMusic(SoundHandle music, float volume, int loops) {
    auto it = _music.find(music);
    if (it == _music.end() || !_open || !it->second) {
        return;
    }
    Mix_VolumeMusic(mixerVolume(volume));
    Mix_PlayMusic(it->second, loops < 0 ? -1 : loops);
}

void SdlAudio::setEffectVolume(int channel, float volume) {
    // The mixer reads channel -1 as every channel, so the -1 from a failed playEffect must not get
    // through.
    if (_open && channel >= 0 && channel < CHANNELS) {
        Mix_Volume(channel, mixerVolume(volume));
    }
}

void SdlAudio::setMusicVolume(float volume) {
    if (_open) {
        Mix_VolumeMusic(mixerVolume(volume));
    }
}

void SdlAudio::stopEffect(int channel) {
    // Here an unchecked -1 would halt all effects at once.
    if (_open && channel >= 0 && channel < CHANNELS) {
        Mix_HaltChannel(channel);
    }
}

bool SdlAudio::isEffectPlaying(int channel) {
    return _open && channel >= 0 && channel < CHANNELS && Mix_Playing(channel) != 0;
}

void SdlAudio::release(SoundHandle sound) {
    if (auto it = _effects.find(sound); it != _effects.end()) {
        if (it->second) {
            Mix_FreeChunk(it->second); // also halts the channels still playing it
        }
        _effects.erase(it);
    } else if (auto m = _music.find(sound); m != _music.end()) {
        if (m->second) {
            Mix_FreeMusic(m->second);
        }
        _music.erase(m);
    }
}

} // namespace qm
