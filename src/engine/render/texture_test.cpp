#include <GLES3/gl3.h>

#include <bit>
#include <random>

#include "engine/platform/window.h"
#include "engine/render/texture.h"
#include "tests/support/picture.h"

namespace orvanta {
namespace {

/// The smaller copies of a picture are made without the device, and must be the very pixels that it would make.
TEST(Mipmaps, AreTheDevicesOwnToTheLastBit) {
    picture::Open(64, 64);
    Window::RequireContext();
    Bitmap copy({64, 40});
    std::mt19937 random(7);
    for (Pixel& pixel : copy.pixels()) pixel = std::bit_cast<Pixel>(static_cast<uint32_t>(random()));

    GLuint texture = 0, framebuffer = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, copy.width(), copy.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 copy.pixels().data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 3);
    glGenerateMipmap(GL_TEXTURE_2D);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    for (int level = 1; level <= 3; ++level) {
        copy = copy.Halved();
        Bitmap made(copy.size());
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, level);
        glReadPixels(0, 0, made.width(), made.height(), GL_RGBA, GL_UNSIGNED_BYTE, made.pixels().data());
        EXPECT_TRUE(made == copy) << "level " << level;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &texture);
}

}  // namespace
}  // namespace orvanta
