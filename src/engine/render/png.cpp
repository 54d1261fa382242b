// PNG output of pictures (screenshots) through stb_image_write. The file is written and closed by
// us, so that a full disk or an unwritable path is a failure, never an empty picture.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "engine/log/log.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {

bool WriteFile(const std::string& path, const unsigned char* bytes, std::size_t size) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    const bool written = std::fwrite(bytes, 1, size, file) == size;
    const bool closed = std::fclose(file) == 0;
    return written && closed;
}

}  // namespace

bool WritePng(const Picture& image, const std::string& path) {
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() <
            static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4) {
        Log::Error("screenshot: no picture to write to " + Printable(path));
        return false;
    }
    int size = 0;
    const std::unique_ptr<unsigned char, decltype(&std::free)> png(
        stbi_write_png_to_mem(image.rgba.data(), image.width * 4, image.width, image.height, 4,
                              &size),
        &std::free);
    errno = 0;
    if (!png || !WriteFile(path, png.get(), static_cast<std::size_t>(size))) {
        Log::Error("screenshot: cannot write " + Printable(path) +
                   (errno ? std::string(" (") + std::strerror(errno) + ")" : ""));
        return false;
    }
    return true;
}

}  // namespace engine
