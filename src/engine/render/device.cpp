/*
 * Carries out draw lists on the device through OpenGL ES. Draw uploads the textures, binds the
 * target and clears it if need be, then sets state, uniforms and vertices anew for each batch, so
 * that batches do not lean on what the one before left. A null target stands for the screen, which
 * is a render target like others when the window is off screen. A target's plainColor remembers a
 * colour it holds throughout, which spares a second clear; whatever writes to the target must
 * reset it.
 */
#include "engine/render/device.h"

#include <GLES3/gl3.h>

#include <glm/gtc/type_ptr.hpp>

#include "engine/platform/screen.h"
#include "engine/platform/window.h"
#include "engine/render/light.h"
#include "engine/render/program.h"
#include "engine/scene/time.h"

namespace orvanta {
namespace {

constexpr int kTextureUnits = 16;

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

/// What stands for the screen in a target's place: null for a real window, which has buffers of its own.
const RenderTexture* Resolve(const RenderTexture* target) {
    static const auto offScreen = RenderTexture::ScreenSized();
    Window::RequireContext();
    return target || !Window::isOffScreen() ? target : offScreen.get();
}

unsigned BindTarget(const RenderTexture* resolved, bool withDepthAndStencil) {
    if (resolved) return resolved->BindAsTarget(withDepthAndStencil);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return 0;
}

/// One vertex and one index buffer, filled anew for every call.
void BindBuffers() {
    static GLuint array = 0, buffers[2] = {};
    if (array == 0) {
        glGenVertexArrays(1, &array);
        glGenBuffers(2, buffers);
    }
    // A vertex array holds the binding of its index buffer, so it has to be bound before that
    // buffer.
    glBindVertexArray(array);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
}

/// `magnified`: no texel is drawn smaller than a pixel, where the smaller copies would not be read: without them the
/// device need not find which to read.
GLuint SamplerFor(const Texture& texture, bool unfiltered, bool magnified) {
    const bool point = unfiltered || texture.filter == TextureFilter::Point;
    const bool repeats = texture.wrap == TextureWrap::Repeat;
    const bool mipmapped = !point && !magnified && texture.hasMipmaps();

    // At most eight samplers serve all textures, each made when its combination is first asked
    // for. A bound sampler overrides the filter and wrap set on the texture itself, so one texture
    // can be drawn in different ways.
    static GLuint samplers[2][2][2] = {};
    GLuint& sampler = samplers[point][repeats][mipmapped];
    if (sampler == 0) {
        const GLint filter = point ? GL_NEAREST : GL_LINEAR, wrap = repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        glGenSamplers(1, &sampler);
        glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, filter);
        glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_NEAREST : filter);
        glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, wrap);
        glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, wrap);
    }
    return sampler;
}

// Sets a uniform of the program in use, so glUseProgram must come first.
void BindTexture(const Texture& texture, int unit, int location, bool unfiltered = false, bool magnified = false) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture.Upload());
    glBindSampler(unit, SamplerFor(texture, unfiltered, magnified));
    glUniform1i(location, unit);
}

/// Gains other than 1 scale what a call adds through the blend constant. A product with what lies on the target keeps
/// the scale that the target has, and needs none.
void ApplyBlend(Blend blend, Vec3 gains) {
    const bool scaled = gains != Vec3{1} && blend != Blend::Multiply;
    // An opaque draw with gains needs blending too, as the constant acts through the blend
    // factors.
    Switch(GL_BLEND, blend != Blend::Opaque || scaled);
    const GLenum added = scaled ? GL_CONSTANT_COLOR : GL_ONE;
    if (scaled) glBlendColor(gains.r, gains.g, gains.b, 1);
    switch (blend) {
        // Colours come premultiplied, so the source is not scaled by its alpha: with a gain of
        // 0.5, 0.8 at alpha 0.5 over 0.4 gives 0.5 * 0.8 + 0.5 * 0.4 = 0.6.
        case Blend::Alpha: return glBlendFuncSeparate(added, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        case Blend::Additive: return glBlendFuncSeparate(added, GL_ONE, GL_ZERO, GL_ONE);
        // Gives target * (source + 1 - alpha): premultiplied white leaves the target's colour
        // alone at any alpha, as 0.5 + 1 - 0.5 = 1.
        case Blend::Multiply: return glBlendFuncSeparate(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
        case Blend::Opaque:
            if (scaled) glBlendFuncSeparate(added, GL_ZERO, GL_ONE, GL_ZERO);
            return;
    }
}

void ApplyStencil(Stencil stencil) {
    // Both tables are indexed by the enums' values, so their order must follow the enumerators of
    // Stencil.
    constexpr GLenum kTests[] = {GL_ALWAYS, GL_EQUAL, GL_NOTEQUAL, GL_LESS, GL_LEQUAL, GL_GREATER, GL_GEQUAL};
    constexpr GLenum kWrites[] = {GL_KEEP, GL_REPLACE, GL_INCR, GL_DECR};
    Switch(GL_STENCIL_TEST, stencil.used());
    glStencilFunc(kTests[static_cast<int>(stencil.test)], stencil.value, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, kWrites[static_cast<int>(stencil.write)]);
}

void ApplyState(const DrawList::State& state) {
    ApplyBlend(state.blend, state.gains);
    ApplyStencil(state.stencil);
    glColorMask(state.colorMask.r, state.colorMask.g, state.colorMask.b, state.colorMask.a);
    Switch(GL_DEPTH_TEST, state.depth != DrawList::Depth::Ignore);
    glDepthMask(state.depth == DrawList::Depth::TestAndWrite);
    Switch(GL_CULL_FACE, state.cullsBackFaces);
    Switch(GL_SCISSOR_TEST, state.clip.has_value());
    if (state.clip) {
        const Int2 corner = state.clip->min, size = state.clip->size;
        glScissor(corner.x, corner.y, size.x, size.y);
    }
}

void SetViewUniforms(const Program& program, const DrawList& list) {
    const Vec3 forward = list.viewAxes[2];
    glUniformMatrix4fv(program.viewProjection, 1, GL_FALSE, glm::value_ptr(list.viewProjection()));
    glUniform2fv(program.targetSize, 1, glm::value_ptr(Vec2(list.targetSize())));
    glUniform1f(program.time, Time::elapsed());
    // The dot product with (x, y, z, 1) is the distance ahead of the viewer: from z = -5 along +z
    // the plane is (0, 0, 1, 5), and a point at z = 0 gives 5.
    glUniform4fv(program.depthPlane, 1, glm::value_ptr(Vec4(forward, -glm::dot(forward, list.viewPosition))));
    if (program.fogColor < 0) return;

    const Fog* fog = Fog::Current();
    glUniform4fv(program.fogColor, 1, glm::value_ptr(ToVec4(fog ? fog->color : colors::kClear)));
    // Passes the reciprocal of the fog's length: 10 to 30 gives 0.05. The lower bound keeps an end
    // at or before the start from dividing by zero or turning the sign.
    if (fog) glUniform2f(program.fogRange, fog->start, 1 / std::max(fog->end - fog->start, 1e-3f));
}

// Program, shader and material list the properties in the same order, so one index serves all
// three. A property with a negative location has no place in the program and is passed over.
void SetMaterialUniforms(const Program& program, const Material& material) {
    int unit = 0;
    for (size_t i = 0; i < program.properties.size(); ++i) {
        const int location = program.properties[i];
        if (location < 0) continue;
        const ShaderProperty& property = material.shader().properties[i];
        const Material::Value& value = material.values()[i];
        const Vec4 numbers = property.scope == ShaderProperty::Scope::Global ? Shader::Global(property) : value.numbers;
        switch (property.type) {
            case ShaderProperty::Type::Float: glUniform1f(location, numbers.x); break;
            case ShaderProperty::Type::Vector: glUniform4fv(location, 1, glm::value_ptr(numbers)); break;
            case ShaderProperty::Type::Texture:
                // Counts up first, so units start at 1 and unit 0 stays with the main texture.
                BindTexture(value.texture ? *value.texture : *Texture::White(), ++unit, location);
                break;
        }
    }
}

void SetVertices(const DrawList::Batch& batch, int batchedCount) {
    // Floats in each attribute, in the order they lie in a Vertex: they begin at bytes 0, 12, 20
    // and 36, and the batched vectors follow from 44.
    constexpr int kVertexSizes[Program::kVertexAttributes] = {3, 2, 4, 2};
    glBufferData(GL_ARRAY_BUFFER, std::span(batch.vertices).size_bytes(), batch.vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(batch.indices).size_bytes(), batch.indices.data(), GL_STREAM_DRAW);

    const GLsizei stride = sizeof(Vertex) + batchedCount * sizeof(Vec4);
    size_t offset = 0;
    for (int i = 0; i < Program::kVertexAttributes + Shader::kMaxBatched; ++i) {
        if (i >= Program::kVertexAttributes + batchedCount) {
            // All batches share one vertex array, so an attribute left on by a batch with more of
            // them would read the new buffer with an old layout.
            glDisableVertexAttribArray(i);
            continue;
        }
        const int floats = i < Program::kVertexAttributes ? kVertexSizes[i] : 4;
        glEnableVertexAttribArray(i);
        glVertexAttribPointer(i, floats, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
        offset += floats * sizeof(float);
    }
}

void DrawBatch(const DrawList::Batch& batch, const DrawList& list, bool unblended) {
    DrawList::State state = batch.state;
    if (unblended) state.blend = Blend::Opaque;
    const bool marksPixels =
        state.stencil.write != Stencil::Write::Keep || state.depth == DrawList::Depth::TestAndWrite;
    // Depth and stencil writes take no note of alpha, so a blended batch that makes them asks for
    // a cutOut program. The blend must be settled before this choice.
    const Program& program = Program::Of(
        batch.material->shader(),
        {.untextured = state.texture == Texture::White().get(), .cutOut = marksPixels && state.blend != Blend::Opaque});
    if (program.id == 0) return;

    glUseProgram(program.id);
    ApplyState(state);
    SetViewUniforms(program, list);
    SetMaterialUniforms(program, *batch.material);
    if (program.mainTexture >= 0)
        BindTexture(*state.texture, 0, program.mainTexture, state.unfiltered, state.magnified);
    SetVertices(batch, program.batchedCount);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indices.size()), GL_UNSIGNED_INT, nullptr);
    // One clipped to nothing only readies its shader.
    if (state.clip && (state.clip->size.x <= 0 || state.clip->size.y <= 0)) return;
    ++Device::statistics.drawCalls;
    Device::statistics.triangles += static_cast<int>(batch.indices.size() / 3);
}

/// An upload may bind another target, so all come before the drawing.
void UploadTextures(const DrawList& list) {
    for (const DrawList::Batch& batch : list.batches()) {
        batch.state.texture->Upload();
        for (const Material::Value& value : batch.material->values())
            if (value.texture) value.texture->Upload();
    }
}

}  // namespace

void Device::Draw(const DrawList& list, const RenderTexture* target, std::optional<Color> clearColor) {
    target = Resolve(target);
    UploadTextures(list);
    BindTarget(target, list.usesDepthOrStencil());
    glViewport(0, 0, list.targetSize().x, list.targetSize().y);

    // Blended onto transparent black, a shape leaves exactly its own colours.
    const bool fillsBlank = clearColor == colors::kClear && list.startsWithFill();
    // No clear is needed when the list covers the target, when the first batch can be laid down
    // unblended, or when the target already holds this colour throughout.
    if (clearColor && !list.coversTarget() && !fillsBlank && !(target && target->plainColor == clearColor)) {
        ClearBoundTarget(*clearColor);
        ++statistics.clears;
        if (target) target->plainColor = clearColor;
    }
    if (list.batches().empty()) return;
    if (target) target->plainColor.reset();

    if (list.usesDepthOrStencil()) {
        // A clear obeys the scissor and the depth mask, and an earlier batch may have left either
        // in force.
        glDisable(GL_SCISSOR_TEST);
        glDepthMask(GL_TRUE);
        glClearBufferfi(GL_DEPTH_STENCIL, 0, 1, 0);
    }
    glDisable(GL_DITHER);
    glFrontFace(GL_CW);
    // Equal depths pass, so of two tested surfaces at one depth the later drawn shows.
    glDepthFunc(GL_LEQUAL);
    BindBuffers();
    for (const DrawList::Batch& batch : list.batches())
        DrawBatch(batch, list, fillsBlank && &batch == &list.batches()[0]);
}

void Device::Copy(const RenderTexture* from, const RenderTexture& to) {
    const unsigned source = BindTarget(Resolve(from), false);
    to.BindAsTarget(false);
    to.plainColor.reset();
    // Must come last: a target bound to GL_FRAMEBUFFER takes the read side as well.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(0, 0, to.width(), to.height(), 0, 0, to.width(), to.height(), GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Bitmap Device::ReadScreen() {
    BindTarget(Resolve(nullptr), false);
    Bitmap picture = ReadBoundTarget({Screen::width, Screen::height});
    for (Pixel& pixel : picture.pixels()) pixel.a = 255;
    return picture;
}

// The last batch's clip and colour mask would limit the clear, so both are lifted first.
void Device::ClearBoundTarget(Color color) {
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearBufferfv(GL_COLOR, 0, glm::value_ptr(ToVec4(color)));
}

Bitmap Device::ReadBoundTarget(Int2 size) {
    Bitmap picture(size);
    // Both sides count rows from the bottom, so nothing is turned over; four-byte pixels also fit
    // the default pack alignment without gaps.
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels().data());
    return picture;
}

void Device::ResetState() {
    ApplyState({.blend = Blend::Opaque});
    // Has to follow ApplyState, which turns depth writes off for any state but TestAndWrite.
    glDepthMask(GL_TRUE);
    glFrontFace(GL_CCW);
    glBlendEquation(GL_FUNC_ADD);
    glUseProgram(0);
    glBindVertexArray(0);
    // The index buffer is not in this list because its binding went with the vertex array.
    for (const GLenum buffer : {GL_ARRAY_BUFFER, GL_PIXEL_UNPACK_BUFFER, GL_PIXEL_PACK_BUFFER}) glBindBuffer(buffer, 0);
    for (int unit = 0; unit < kTextureUnits; ++unit) glBindSampler(unit, 0);
    glActiveTexture(GL_TEXTURE0);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
}

}  // namespace orvanta
