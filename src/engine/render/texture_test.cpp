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

/// What the device holds of a texture, or of one of its smaller copies, as it holds it: premultiplied.
Bitmap OnTheDevice(const Texture& texture, int level = 0) {
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.Upload(), level);
    Bitmap held(texture.size() / (1 << level));
    glReadPixels(0, 0, held.width(), held.height(), GL_RGBA, GL_UNSIGNED_BYTE, held.pixels().data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &framebuffer);
    return held;
}

/// A brush sends only the rows it changed; the device must still end up with every change, wherever it was made.
TEST(Texture, SendsChangedRowsAndKeepsEveryChange) {
    picture::Open(64, 64);
    Window::RequireContext();
    Texture texture(8, 6, colors::kWhite);
    EXPECT_TRUE(texture.opaque());
    const Pixel red{255, 0, 0, 255}, halfBlue{0, 0, 200, 128}, white{255, 255, 255, 255};

    texture.Edit(2, 4).Set(5, 3, red);
    texture.Edit(0, 1).Set(0, 0, halfBlue);
    Bitmap expected(texture.size(), colors::kWhite);
    expected.Set(5, 3, red);
    expected.Set(0, 0, {0, 0, 100, 128});
    EXPECT_TRUE(OnTheDevice(texture) == expected);
    EXPECT_FALSE(texture.opaque()) << "a pixel now lets light through";

    // Rows beyond the picture are left out, and a whole change after a partial one still sends everything.
    texture.Edit(5, 40).Set(7, 5, red);
    texture.Edit().Set(1, 1, red);
    expected.Set(7, 5, red);
    expected.Set(1, 1, red);
    EXPECT_TRUE(OnTheDevice(texture) == expected);

    // Before the device has the texture at all, a change of some rows sends it whole.
    Texture fresh(4, 4, colors::kWhite);
    fresh.Edit(1, 2).Set(2, 1, red);
    Bitmap freshExpected(fresh.size(), colors::kWhite);
    freshExpected.Set(2, 1, red);
    EXPECT_TRUE(OnTheDevice(fresh) == freshExpected);
    EXPECT_EQ(fresh.bitmap().At(0, 0), white);
}

/// A picture changed whole goes into the storage that the device has for it where its size stays, smaller copies and
/// all, and into new storage where its size changes.
TEST(Texture, APictureChangedWholeReachesTheDeviceWhetherItsSizeStaysOrNot) {
    picture::Open(64, 64);
    Window::RequireContext();
    Texture texture(16, 16, colors::kWhite);
    OnTheDevice(texture);
    texture.WantMipmaps();
    ASSERT_TRUE(OnTheDevice(texture) == Bitmap({16, 16}, colors::kWhite));
    ASSERT_TRUE(texture.hasMipmaps());

    const Bitmap red({16, 16}, colors::kRed), blue({24, 8}, colors::kBlue);
    texture.SetBitmap(red);
    EXPECT_TRUE(OnTheDevice(texture) == red);
    EXPECT_TRUE(OnTheDevice(texture, 2) == Bitmap({4, 4}, colors::kRed));
    texture.SetBitmap(blue);
    EXPECT_TRUE(OnTheDevice(texture) == blue);
}

}  // namespace
}  // namespace orvanta
