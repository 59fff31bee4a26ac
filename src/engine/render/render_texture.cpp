/*
 * Manages a texture that can be drawn into, making its framebuffer and depth buffer only when they
 * are first needed. Reading back and drawing externally both go through BindAsTarget, which calls
 * Upload first, so the storage fits the current size before it is used. A change of size drops the
 * old picture and starts from colors::kClear.
 */
#include <GLES3/gl3.h>

#include "engine/platform/screen.h"
#include "engine/platform/window.h"
#include "engine/render/device.h"
#include "engine/render/texture.h"

namespace orvanta {

RenderTexture::~RenderTexture() {
    Device::resourceCount -= (framebuffer_ != 0) + (depthAndStencil_ != 0);
    // Without a context there is nothing left to delete, but the count above must still go down.
    if (!Window::hasContext()) return;
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteRenderbuffers(1, &depthAndStencil_);
}

std::shared_ptr<RenderTexture> RenderTexture::ScreenSized() {
    auto texture = std::make_shared<RenderTexture>(Screen::width, Screen::height);
    texture->followsScreen_ = true;
    return texture;
}

// A window of 0 by 300 gives 1 by 300, since a framebuffer with an empty attachment is incomplete.
Int2 RenderTexture::size() const { return glm::max(followsScreen_ ? Int2{Screen::width, Screen::height} : size_, 1); }

const Bitmap& RenderTexture::bitmap() const {
    BindAsTarget(false);
    bitmap_ = Device::ReadBoundTarget(size());
    return *bitmap_;
}

void RenderTexture::DrawExternally(const std::function<void(unsigned)>& draw) {
    const unsigned framebuffer = BindAsTarget(false);
    Device::ResetState();
    draw(framebuffer);
    Device::ResetState();
    drawnExternally_ = true;
    plainColor.reset();
}

unsigned RenderTexture::Upload() const {
    const unsigned id = Bind();
    if (allocated_ == size()) return id;

    allocated_ = size();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, allocated_.x, allocated_.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    if (framebuffer_ == 0) {
        glGenFramebuffers(1, &framebuffer_);
        ++Device::resourceCount;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, id, 0);
    // The depth buffer still has the former size, so it is detached until BindAsTarget has resized
    // it.
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, 0);
    // Storage allocated from a null pointer has undefined contents.
    Device::ClearBoundTarget(colors::kClear);
    plainColor = colors::kClear;
    return id;
}

unsigned RenderTexture::BindAsTarget(bool withDepthAndStencil) const {
    Upload();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    // Depth follows a new size only when it is next asked for, so targets used without it never
    // pay for one.
    if (withDepthAndStencil && depthAllocated_ != allocated_) {
        if (depthAndStencil_ == 0) {
            glGenRenderbuffers(1, &depthAndStencil_);
            ++Device::resourceCount;
        }
        depthAllocated_ = allocated_;
        glBindRenderbuffer(GL_RENDERBUFFER, depthAndStencil_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, allocated_.x, allocated_.y);
    }
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                              withDepthAndStencil ? depthAndStencil_ : 0);
    return framebuffer_;
}

}  // namespace orvanta
