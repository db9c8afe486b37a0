/*
 * Holds the saved game as one JSON object in memory, read at construction, changed by set() and
 * written out only by flush(). A save goes to a temporary file beside the old one and is renamed
 * over it once synced, so a failure before the rename leaves the old save in place.
 */
#include "engine/Store.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace qm {

namespace fs = std::filesystem;

Store::Store(fs::path file, Reporter report) : _file(std::move(file)), _report(std::move(report)) {
    load();
}

void Store::load() {
    std::error_code ec;
    if (!fs::exists(_file, ec)) {
        return;
    }
    std::ifstream in(_file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // The false turns exceptions off: bad text comes back as a discarded value. Valid JSON that is
    // no object, such as [1], counts as damaged too, as keys need an object.
    auto parsed = nlohmann::json::parse(text.str(), nullptr, false);
    if (!parsed.is_discarded() && parsed.is_object()) {
        _data = std::move(parsed);
        return;
    }
    // Keep the damaged file for whoever wants to look at it, under a name not yet taken.
    fs::path aside;
    // Tries .damaged, then .damaged-2, .damaged-3 and so on, so earlier damaged files are kept.
    for (int n = 1;; ++n) {
        aside = _file;
        aside += ".damaged";
        if (n > 1) {
            aside += "-";
            aside += std::to_string(n);
        }
        if (!fs::exists(aside, ec)) {
            break;
        }
    }
    fs::rename(_file, aside, ec);
    _report("the saved game " + _file.string() + " could not be read; it was moved to " + aside.string() +
            (ec ? " (the move failed: " + ec.message() + ")" : "") + " and the game starts afresh");
}

// An absent key yields a shared null value, so the reference is valid either way.
const nlohmann::json& Store::get(const std::string& key) const {
    static const nlohmann::json absent;
    auto it = _data.find(key);
    return it == _data.end() ? absent : *it;
}

void Store::set(const std::string& key, nlohmann::json value) {
    _data[key] = std::move(value);
}

bool Store::flush() {
    std::string text = _data.dump();
    fs::path temp = _file;
    temp += ".tmp";
    int step = 0;
    auto failed = [&](const std::string& what) {
        _report("the game could not be saved to " + _file.string() + ": " + what);
        return false;
    };
    // Counts the stages of a save and fails the one numbered _failAt: 1 is the folder, 2 the open.
    auto injected = [&] { return ++step == _failAt; };

    std::error_code ec;
    fs::create_directories(_file.parent_path(), ec);
    if (injected() || ec) {
        return failed("cannot make its folder");
    }
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (injected() || fd < 0) {
        // Kept before close and unlink can overwrite errno.
        int error = errno;
        if (fd >= 0) {
            ::close(fd);
            ::unlink(temp.c_str());
        }
        return failed(fd >= 0 ? "cannot open a temporary file" : std::strerror(error));
    }
    const char* p = text.data();
    std::size_t left = text.size();
    bool ok = !injected();
    while (ok && left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        // A write may take only part of the text, hence the loop; zero bytes counts as failure, or
        // it might never end.
        ok = n > 0;
        if (ok) {
            p += n;
            left -= static_cast<std::size_t>(n);
        }
    }
    ok = ok && !injected() && ::fsync(fd) == 0;
    // close() stands first so that it runs even after a failed write.
    ok = (::close(fd) == 0) && ok;
    if (!ok || injected()) {
        ::unlink(temp.c_str());
        return failed("writing failed");
    }
    if (injected() || ::rename(temp.c_str(), _file.c_str()) != 0) {
        ::unlink(temp.c_str());
        return failed("cannot replace the old file");
    }
    // Make the rename itself durable.
    int dir = ::open(_file.parent_path().empty() ? "." : _file.parent_path().c_str(), O_RDONLY | O_DIRECTORY);
    // The new save is already in place, so failing to open the folder is not reported.
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

} // namespace qm
