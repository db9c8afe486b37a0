/*
 * Turns queued folders into textures, fonts and sounds that can be looked up by name. A load is a
 * job: the game thread lists its files and hands the pictures to decoding threads, which put each
 * result into the job's slot for that picture. A step on the game thread then takes the slots in
 * file order, uploads them, and goes on to the job's fonts and last its sounds. The mutex guards
 * the order queue, the stop flag and the decoded slots; the lookup maps and the job list are
 * touched by the game thread alone. The first failure ends a job.
 */
#include "engine/AssetManager.h"

#include "engine/Text.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string_view>
#include <utility>

namespace qm {

namespace fs = std::filesystem;

namespace {

std::optional<std::vector<std::byte>> readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    // In blocks straight into the bytes: a character at a time, a folder's sounds alone held up the
    // game thread for milliseconds. A file that grows or shrinks meanwhile is read as it ends up.
    std::vector<std::byte> bytes;
    // The size is only a hint: when it cannot be had, or is 0, the loop below still reads the file
    // in 64 KiB blocks.
    std::error_code ec;
    std::uintmax_t expected = fs::file_size(file, ec);
    // The one byte more lets the first read run into the end of the file. With 1000 bytes, 1001
    // are asked for, 1000 arrive, the stream fails and the loop ends after one pass; asking for
    // exactly 1000 would need a second pass to find the end.
    std::size_t chunk = ec || expected == 0 ? std::size_t{64} << 10 : static_cast<std::size_t>(expected) + 1;
    for (;;) {
        std::size_t at = bytes.size();
        bytes.resize(at + chunk);
        in.read(reinterpret_cast<char*>(bytes.data() + at), static_cast<std::streamsize>(chunk));
        // Shrinks back to what really arrived, so that no zero bytes of the block stay behind the
        // file's own.
        bytes.resize(at + static_cast<std::size_t>(in.gcount()));
        if (!in) {
            break;
        }
        chunk = std::size_t{64} << 10;
    }
    // Running into the end sets only the eof and fail bits, which is the normal way out of the
    // loop. The bad bit stands for a real read error, and then the part read so far is dropped.
    if (in.bad()) {
        return std::nullopt;
    }
    return bytes;
}

/// The CRC of an Ogg page: polynomial 0x04C11DB7, no reflection, starting from 0.
std::uint32_t oggCrc(const std::byte* data, std::size_t size) {
    // Built on the first call and kept. Entry i is what the byte i leaves after eight shifts
    // through the polynomial, so the loop below takes a byte at a time instead of a bit.
    static const auto table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t r = i << 24;
            for (int k = 0; k < 8; ++k) {
                r = (r & 0x80000000u) ? (r << 1) ^ 0x04C11DB7u : r << 1;
            }
            t[i] = r;
        }
        return t;
    }();
    std::uint32_t crc = 0;
    for (std::size_t i = 0; i < size; ++i) {
        crc = (crc << 8) ^ table[((crc >> 24) ^ std::to_integer<std::uint32_t>(data[i])) & 0xFF];
    }
    return crc;
}

// Goes from the highest byte down, so 24 08 00 00 gives 0x0824, which is 2084. The caller makes
// sure that four bytes lie at `at`; otherwise at() throws.
std::uint32_t littleEndian32(const std::vector<std::byte>& bytes, std::size_t at) {
    std::uint32_t v = 0;
    for (std::size_t i = 4; i-- > 0;) {
        v = v << 8 | std::to_integer<std::uint32_t>(bytes.at(at + i));
    }
    return v;
}

// False also when the bytes end before the tag does, so it serves as a length check: once "WAVE"
// is found at 8, at least 12 bytes are there and the size at 4 can be read.
bool startsWith(const std::vector<std::byte>& bytes, std::size_t at, std::string_view tag) {
    if (bytes.size() < at + tag.size()) {
        return false;
    }
    for (std::size_t i = 0; i < tag.size(); ++i) {
        if (bytes[at + i] != static_cast<std::byte>(tag[i])) {
            return false;
        }
    }
    return true;
}

/// Why a sound file cannot be whole, or empty. A mixer may play a cut-off file up to its cut, or, in
/// silence, never look inside: every page of an Ogg file is checked against its CRC, and its last page
/// must end the stream; a WAV file must be as long as its header says.
std::string soundFault(const std::vector<std::byte>& bytes, const std::string& ext) {
    if (ext == ".wav") {
        if (!startsWith(bytes, 0, "RIFF") || !startsWith(bytes, 8, "WAVE")) {
            return "the sound is not a WAV file";
        }
        // The size in a RIFF header leaves out the first 8 bytes: 2084 there asks for a file of at
        // least 2092. Bytes beyond that are accepted.
        if (bytes.size() < std::size_t{littleEndian32(bytes, 4)} + 8) {
            return "the sound is cut off";
        }
        return {};
    }
    if (!startsWith(bytes, 0, "OggS")) {
        return "the sound is not an Ogg file";
    }
    std::size_t at = 0;
    bool ended = false;
    while (at < bytes.size()) {
        if (!startsWith(bytes, at, "OggS")) {
            return "the sound is damaged";
        }
        if (bytes.size() < at + 27) {
            return "the sound is cut off";
        }
        // A page is 27 fixed bytes, a table of segment sizes, and the segments. With two segments
        // of 255 and 10 the header is 29 bytes and the body 265, so the next page starts 294 bytes
        // on. Each part's length is checked before it is read.
        auto segments = std::to_integer<std::size_t>(bytes[at + 26]);
        std::size_t header = 27 + segments;
        if (bytes.size() < at + header) {
            return "the sound is cut off";
        }
        std::size_t body = 0;
        for (std::size_t i = 0; i < segments; ++i) {
            body += std::to_integer<std::size_t>(bytes[at + 27 + i]);
        }
        if (bytes.size() < at + header + body) {
            return "the sound is cut off";
        }
        std::vector<std::byte> page(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                                    bytes.begin() + static_cast<std::ptrdiff_t>(at + header + body));
        std::uint32_t stored = littleEndian32(page, 22);
        // The checksum was taken with its own four bytes at zero, so they are cleared before
        // counting. This is done on a copy of the page, after the stored value has been read from
        // it.
        std::fill(page.begin() + 22, page.begin() + 26, std::byte{0});
        if (oggCrc(page.data(), page.size()) != stored) {
            return "the sound is damaged";
        }
        // Bit 0x04 marks the page that ends a stream. Each page overwrites the flag, so after the
        // loop it tells of the last one alone.
        ended = (std::to_integer<unsigned>(bytes[at + 5]) & 0x04) != 0;
        at += header + body;
    }
    return ended ? "" : "the sound is cut off";
}

/// Cuts a picture down to the rectangle around its pixels that are not wholly clear, keeping a clear
/// rim of two pixels so that a filtered edge blends as before. Returns where the cut lies in the whole
/// picture, or an empty rectangle when cutting would save less than a quarter of it.
PixelRect trimClearBorder(Pixels& pixels) {
    const int w = pixels.width, h = pixels.height;
    int left = w, right = -1, top = h, bottom = -1;
    for (int y = 0; y < h; ++y) {
        const std::uint8_t* row =
            pixels.rgba.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(w) * 4;
        for (int x = 0; x < w; ++x) {
            if (row[x * 4 + 3] != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    // `right` is still -1 only if no pixel had any alpha.
    if (right < 0) {
        return {}; // wholly clear: kept as it is
    }
    constexpr int RIM = 2;
    left = std::max(0, left - RIM), top = std::max(0, top - RIM);
    right = std::min(w - 1, right + RIM), bottom = std::min(h - 1, bottom + RIM);
    const int cw = right - left + 1, ch = bottom - top + 1;
    // A 100x100 picture showing 40x40 in its middle becomes 44x44 with the rim: 7744 is not above
    // 30000, so it is cut. At 90x90 it would be 32400, and the picture stays whole. The products
    // are 64-bit so that large sheets do not overflow.
    if (static_cast<long long>(cw) * ch * 4 > static_cast<long long>(w) * h * 3) {
        return {};
    }
    std::vector<std::uint8_t> cut(static_cast<std::size_t>(cw) * static_cast<std::size_t>(ch) * 4);
    for (int y = 0; y < ch; ++y) {
        auto from =
            pixels.rgba.begin() +
            static_cast<std::ptrdiff_t>((static_cast<std::size_t>(top + y) * static_cast<std::size_t>(w) +
                                         static_cast<std::size_t>(left)) *
                                        4);
        std::copy(from, from + static_cast<std::ptrdiff_t>(cw) * 4,
                  cut.begin() + static_cast<std::ptrdiff_t>(y) * cw * 4);
    }
    // Mixes two things on purpose: x and y are the place of the cut, width and height the size of
    // the whole picture. For the 44x44 cut above it is 28, 28, 100, 100.
    PixelRect frame{left, top, w, h};
    pixels = Pixels{cw, ch, std::move(cut)};
    return frame;
}

// A steady clock, so that a change of the system time cannot stretch or shrink a step's budget.
double nowMs() {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

} // namespace

AssetManager::AssetManager(Device& device, int scale) : _device(device), _scale(scale) {
    // PNG decoding is most of a load: a few threads share it, leaving a core for the game.
    unsigned cores = std::thread::hardware_concurrency();
    // The core count may be 0 when unknown. 0, 1 or 2 cores give one loader, 3 give two, 4 or more
    // give three.
    unsigned loaders = std::clamp(cores > 1 ? cores - 1 : 1u, 1u, 3u);
    for (unsigned i = 0; i < loaders; ++i) {
        _threads.emplace_back([this] { worker(); });
    }
}

AssetManager::~AssetManager() {
    {
        // The flag is set under the lock so that a worker between testing it and falling asleep
        // cannot miss the wake-up. Pictures still queued are dropped, but one being decoded is
        // finished before its thread can be joined.
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _wake.notify_all();
    for (std::thread& t : _threads) {
        t.join();
    }
    BitmapFont::clearRegistry(); // fonts hold pictures of this manager's renderer
}

void AssetManager::enqueue(const fs::path& folder) {
    _queue.push_back(folder);
}

// Lists the files and returns; the loading itself happens in the workers and in advance(). A
// missing folder is reported from within this call, and the failed job then stays in the list,
// keeping busy() true, until the next advance().
void AssetManager::loadQueue(Progress progress, Failure failure) {
    auto job = std::make_shared<Job>();
    job->id = _nextJob++;
    job->progress = std::move(progress);
    job->failure = std::move(failure);
    _jobs.push_back(job);
    std::string missing;
    // The queue is emptied at once, so after a missing folder the folders behind it are forgotten
    // too.
    for (const fs::path& folder : std::exchange(_queue, {})) {
        std::error_code ec;
        if (!fs::is_directory(folder, ec)) {
            missing = folder.string();
            break;
        }
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(folder, ec)) {
            if (entry.is_regular_file()) {
                files.push_back(entry.path());
            }
        }
        // A directory is listed in no particular order. Sorting fixes the order of uploads within
        // each folder.
        std::sort(files.begin(), files.end());
        for (const fs::path& f : files) {
            // The match is exact and case-sensitive; files with other extensions are passed over
            // and not counted in the total.
            std::string ext = f.extension().string();
            if (ext == ".png") {
                job->pictures.push_back(f);
            } else if (ext == ".fnt") {
                job->fonts.push_back(f);
            } else if (ext == ".ogg" || ext == ".wav") {
                job->sounds.push_back(f);
            }
        }
    }
    if (!missing.empty()) {
        fail(*job, missing, "the folder is missing");
        return;
    }
    // Must be complete before the job is queued below, since the workers read this set without the
    // lock.
    for (const fs::path& f : job->fonts) {
        job->fontPages.insert(f.stem().string());
    }
    job->total = job->pictures.size() + job->fonts.size() + job->sounds.size();
    {
        std::lock_guard lock(_mutex);
        job->decoded.resize(job->pictures.size());
        for (std::size_t i = 0; i < job->pictures.size(); ++i) {
            _toDecode.push_back({job, i});
        }
    }
    _wake.notify_all();
}

// Only the first failure of a job is reported. Setting the flag also keeps advance() from going on
// with the job.
void AssetManager::fail(Job& job, const std::string& file, const std::string& why) {
    if (job.failed) {
        return;
    }
    job.failed = true;
    if (job.failure) {
        auto fn = job.failure;
        fn(file, why);
    }
}

void AssetManager::worker() {
    for (;;) {
        std::shared_ptr<Job> job;
        std::size_t index = 0;
        fs::path file;
        {
            std::unique_lock lock(_mutex);
            _wake.wait(lock, [this] { return _stopping || !_toDecode.empty(); });
            if (_stopping) {
                // The lock is let go first, so that the other workers can wake and end while the
                // device cleans up.
                lock.unlock();
                _device.loaderThreadEnds();
                return;
            }
            // The shared pointer keeps the job alive while its picture is decoded, even if
            // advance() has meanwhile retired it.
            job = _toDecode.front().job;
            index = _toDecode.front().index;
            file = job->pictures[index];
            _toDecode.pop_front();
        }
        Decoded d{file.stem().string(), std::nullopt, {}, file};
        if (auto bytes = readFile(file)) {
            d.pixels = _device.decodePicture(*bytes);
            if (!d.pixels) {
                d.error = "the picture cannot be decoded";
            } else if (!job->fontPages.contains(d.name)) {
                // Most of a door's props are small things on a large clear sheet: the clear part would
                // cost an upload and a fill every frame for nothing.
                d.frame = trimClearBorder(*d.pixels);
            }
            // Opaque means that every alpha byte, at 3, 7, 11 and so on, is 255; the first that is
            // not ends the search. It is found here, on the loader thread, to spare the game
            // thread the pass.
            if (d.pixels) {
                const std::vector<std::uint8_t>& rgba = d.pixels->rgba;
                d.opaque = !rgba.empty();
                for (std::size_t i = 3; i < rgba.size() && d.opaque; i += 4) {
                    d.opaque = rgba[i] == 255;
                }
            }
        } else {
            d.error = "the file cannot be read";
        }
        {
            std::lock_guard lock(_mutex);
            // Failures are stored as well, with no pixels and an error, because advance() waits
            // for this slot and reports from it.
            job->decoded[index] = std::move(d);
        }
        _ready.notify_all();
    }
}

// Game thread only, as it uploads and runs the callbacks. The time is checked before each item and
// not during it, so a slow font or sound can overrun the budget.
void AssetManager::advance(double budgetMs) {
    double start = nowMs();
    int uploaded = 0;
    auto jobs = _jobs; // callbacks may start new loads
    for (auto& job : jobs) {
        while (!job->failed && (_synchronous || nowMs() - start < budgetMs)) {
            std::optional<Decoded> next;
            bool overrun = false;
            {
                std::unique_lock lock(_mutex);
                // Only the next picture in order is looked at: if the third is decoded before the
                // second, it waits in its slot.
                std::size_t at = job->picturesUploaded;
                if (at < job->pictures.size()) {
                    if (_synchronous) {
                        // Waiting releases the mutex, which the workers need to store the very
                        // picture waited for.
                        _ready.wait(lock, [&] { return job->decoded[at].has_value(); });
                    }
                    if (std::optional<Decoded>& d = job->decoded[at]) {
                        double pixels =
                            d->pixels ? static_cast<double>(d->pixels->width) * d->pixels->height : 0;
                        // One that would overrun this step waits for the next, which starts with it.
                        overrun = !_synchronous && uploaded > 0 &&
                                  nowMs() - start + pixels * _uploadMsPerPixel > budgetMs;
                        if (!overrun) {
                            next = std::exchange(d, std::nullopt);
                        }
                    }
                }
            }
            if (overrun) {
                break;
            }
            if (next) {
                if (!next->pixels) {
                    fail(*job, next->file.string(), next->error);
                    break;
                }
                double pixels = static_cast<double>(next->pixels->width) * next->pixels->height;
                double began = nowMs();
                auto gpu = std::make_shared<GpuTexture>(_device.renderer(), *next->pixels);
                gpu->setOpaque(next->opaque);
                ++uploaded;
                // An empty picture would divide by zero.
                if (pixels > 0) {
                    _uploadMsPerPixel = (nowMs() - began) / pixels;
                }
                _textures[next->name] =
                    Texture::whole(gpu, static_cast<float>(_scale), next->name, next->frame);
                ++job->picturesUploaded;
                ++job->done;
                continue;
            }
            // Fonts and sounds start only when all pictures are up, because a font looks for its
            // page among the textures.
            if (job->picturesUploaded < job->pictures.size()) {
                break; // still decoding
            }
            if (job->nextFont < job->fonts.size()) {
                const fs::path& f = job->fonts[job->nextFont++];
                auto bytes = readFile(f);
                std::string text;
                if (bytes) {
                    std::transform(bytes->begin(), bytes->end(), std::back_inserter(text),
                                   [](std::byte b) { return static_cast<char>(b); });
                }
                // Uses find() and not texture(), so that the watcher hears only of names asked for
                // from outside.
                TexturePtr page = find(f.stem().string());
                std::string error = !bytes  ? "the file cannot be read"
                                    : !page ? "its page picture is missing"
                                            : "";
                std::shared_ptr<BitmapFont> font;
                if (error.empty()) {
                    font = BitmapFont::parse(text, page, error);
                }
                if (!font) {
                    fail(*job, f.string(), error);
                    break;
                }
                BitmapFont::registerFont(f.stem().string(), font);
                ++job->done;
                continue;
            }
            if (job->nextSound < job->sounds.size()) {
                const fs::path& f = job->sounds[job->nextSound++];
                std::string name = f.stem().string();
                // Decided once, as the sound loads: the music names must be set before this step
                // is reached.
                bool music = std::find(_musicNames.begin(), _musicNames.end(), name) != _musicNames.end();
                auto bytes = readFile(f);
                std::string fault =
                    bytes ? soundFault(*bytes, f.extension().string()) : "the file cannot be read";
                if (!fault.empty()) {
                    fail(*job, f.string(), fault);
                    break;
                }
                SoundHandle h = music ? _device.audio().loadMusic(f) : _device.audio().loadEffect(f);
                if (h == 0) {
                    fail(*job, f.string(), "the sound cannot be decoded");
                    break;
                }
                _sounds[name] = h;
                ++job->done;
                continue;
            }
            break;
        }
    }
    // Report and retire finished jobs; a callback may queue another load.
    for (auto& job : jobs) {
        // A failed job goes without a progress call, so it never reports 1.
        if (job->failed) {
            std::erase(_jobs, job);
            continue;
        }
        if (job->done == job->total && job->picturesUploaded == job->pictures.size()) {
            // Taken off the list before the callback, so that busy() no longer counts this load
            // when 1 is reported. A job without files gets here on its first step, as 0 of 0 is
            // done.
            std::erase(_jobs, job);
            if (job->progress) {
                auto fn = job->progress;
                fn(1.0);
            }
        } else if (job->progress && job->total > 0) {
            // Called every step, even if nothing was added: 3 of 12 files give 0.25 until the next
            // one is in.
            auto fn = job->progress;
            fn(static_cast<double>(job->done) / static_cast<double>(job->total));
        }
    }
}

TexturePtr AssetManager::texture(const std::string& name) const {
    if (_textureWatcher) {
        _textureWatcher(name);
    }
    return find(name);
}

TexturePtr AssetManager::find(const std::string& name) const {
    auto it = _textures.find(name);
    return it == _textures.end() ? nullptr : it->second;
}

std::vector<std::string> AssetManager::textureNames() const {
    std::vector<std::string> names;
    for (const auto& [name, tex] : _textures) {
        names.push_back(name);
    }
    return names;
}

// 0 can stand for unknown because advance() treats a handle of 0 as a failure and never stores it.
SoundHandle AssetManager::sound(const std::string& name) const {
    auto it = _sounds.find(name);
    return it == _sounds.end() ? 0 : it->second;
}

} // namespace qm
