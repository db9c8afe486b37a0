#pragma once

#include "engine/Device.h"

#include <string>

/// What the game asks of a sharing service.
class SharingService {
public:
    virtual ~SharingService() = default;

    virtual bool isSupported() const = 0;
    virtual void create() = 0;
    /// Opens a post composer with the message, an image (may be empty) and a link.
    virtual void openComposer(const std::string& message, const std::string& image,
                              const std::string& link) = 0;
};

/// Sharing through the web composer, opened in the browser. It needs a link to share: without one it is
/// not supported.
class BrowserSharing final : public SharingService {
public:
    BrowserSharing(qm::Device& device, std::string link) : _device(device), _link(std::move(link)) {}

    bool isSupported() const override { return !_link.empty(); }
    void create() override {}
    void openComposer(const std::string& message, const std::string& image, const std::string& link) override;

    /// The composer's address for a message and a link.
    static std::string composerAddress(const std::string& message, const std::string& link);

private:
    qm::Device& _device;
    std::string _link;
};

/// Percent-encodes everything but the unreserved characters of an address (letters, digits, "-._~").
std::string percentEncode(const std::string& text);
