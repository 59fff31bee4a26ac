/*
 * Builds GL programs from a shader's snippets and keeps them until the process ends. Program::Of
 * looks up the shader's address and the variant; on a miss, Compile joins fixed text, generated
 * declarations and the snippets into two sources, links them and asks for the uniform locations.
 * Both stages declare the properties through the same function, so what one passes on the other
 * receives under the same name and type. Compiling needs a current GL context.
 */
#include "engine/render/program.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <map>

#include "engine/base/log.h"

namespace orvanta {
namespace {

// GLSL ES accepts the version line only at the very start, so the text begins right after the
// parenthesis and this piece comes first in both sources.
constexpr std::string_view kCommonStart = R"(#version 300 es
precision highp float;
precision highp int;
precision highp sampler2D;
uniform mat4 uViewProjection;
uniform vec2 uTargetSize;
uniform float uTime;
)";

// Locations 0 to 3 are the ones that Program::kVertexAttributes counts. A fifth attribute here
// must raise that constant too, or it would collide with the first batched property.
constexpr std::string_view kVertexStart = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aLocal;
uniform vec4 uDepthPlane;
out vec2 vUv;
out vec4 vColor;
out vec2 vLocal;
out float vDepth;
)";

constexpr std::string_view kDefaultPlace = "vec4 Place(vec3 world) { return uViewProjection * vec4(world, 1); }";

// There is no model matrix: aPosition goes to Place as a world position, so vertices must arrive
// already transformed.
constexpr std::string_view kVertexMain = R"(
void main() {
    PassBatchedValues();
    vUv = aUv;
    vColor = aColor;
    vLocal = aLocal;
    vDepth = dot(uDepthPlane, vec4(aPosition, 1));
    gl_Position = Place(aPosition);
})";

// Straight divides by at least 1e-6, so a clear texel gives black rather than a division by zero.
// In Fogged, uFogRange holds the start and the reciprocal of the length: with (2, 0.25), a depth
// of 4 gives 0.5, which uFogColor.a then scales.
constexpr std::string_view kFragmentStart = R"(
in vec2 vUv;
in vec4 vColor;
in vec2 vLocal;
in float vDepth;
uniform sampler2D _MainTex;
uniform vec4 uFogColor;
uniform vec2 uFogRange;
out vec4 outColor;

vec4 Straight(vec4 color) { return vec4(color.rgb / max(color.a, 1e-6), color.a); }
vec4 Sample(sampler2D picture, vec2 uv) { return Straight(texture(picture, uv)); }
// The bias keeps a picture sharp down to half its size, where its next smaller copy takes over.
vec4 PremultipliedTexel() { return kUntextured ? vec4(1) : texture(_MainTex, vUv, -0.5); }
vec4 Texel() { return Straight(PremultipliedTexel()); }
vec3 Fogged(vec3 color) {
    return mix(color, uFogColor.rgb, uFogColor.a * clamp((vDepth - uFogRange.x) * uFogRange.y, 0.0, 1.0));
}
)";

// The blend input is premultiplied in either case: a straight (0.8, 0.4, 0, 0.5) leaves as (0.4,
// 0.2, 0, 0.5). The cut-out test reads only alpha, which that step does not alter.
constexpr std::string_view kFragmentMain = R"(
void main() {
    vec4 color = Shade();
    if (kCutOut && color.a < 0.5) discard;
    outColor = kPremultiplied ? color : vec4(color.rgb * color.a, color.a);
})";

std::string_view TypeName(const ShaderProperty& property) {
    // Indexed by ShaderProperty::Type, so the order must stay that of the enum.
    constexpr std::string_view kNames[] = {"float", "vec4", "sampler2D"};
    return kNames[static_cast<int>(property.type)];
}

bool IsBatched(const ShaderProperty& property) { return property.scope == ShaderProperty::Scope::Batched; }

/// `direction` is how the batched values pass this stage: "out" or "in".
std::string Declarations(const Shader& shader, std::string_view direction) {
    std::string text;
    for (const ShaderProperty& property : shader.properties) {
        // A flat value is taken from one vertex of a triangle and not interpolated, so all
        // vertices of a shape should carry the same one. A sampler must not be batched, since GLSL
        // ES passes none between stages.
        const std::string storage = IsBatched(property) ? fmt::format("flat {}", direction) : "uniform";
        text += fmt::format("{} {} {};\n", storage, TypeName(property), property.name);
    }
    return text;
}

std::string VertexSource(const Shader& shader) {
    std::string attributes, copies;
    int location = Program::kVertexAttributes;
    for (const ShaderProperty& property : shader.properties) {
        // Skipped properties use up no location, so the batched ones are numbered from 4 without
        // gaps. A first batched float "_Gain" becomes "in float aBatched4" and the copy "_Gain =
        // aBatched4;".
        if (!IsBatched(property)) continue;
        attributes += fmt::format("layout(location = {0}) in {1} aBatched{0};\n", location, TypeName(property));
        copies += fmt::format("{} = aBatched{}; ", property.name, location++);
    }
    // The outputs must be declared before PassBatchedValues assigns them, and Place before main
    // calls it. The line directive makes compiler messages count from the snippet's own first
    // line.
    return fmt::format("{}{}{}{}void PassBatchedValues() {{ {} }}\n#line 1\n{}\n{}", kCommonStart, kVertexStart,
                       Declarations(shader, "out"), attributes, copies,
                       shader.vertex.empty() ? kDefaultPlace : shader.vertex, kVertexMain);
}

std::string FragmentSource(const Shader& shader, Program::Variant variant) {
    // The constants come before kFragmentStart, whose functions read them. The directive must
    // begin a line, which holds even without properties because kFragmentStart ends in a newline.
    return fmt::format("{}const bool kUntextured = {}, kCutOut = {}, kPremultiplied = {};{}{}#line 1\n{}\n{}",
                       kCommonStart, variant.untextured, variant.cutOut, shader.premultiplied, kFragmentStart,
                       Declarations(shader, "in"), shader.fragment, kFragmentMain);
}

std::string InfoLog(GLuint object, decltype(glGetShaderInfoLog) read) {
    // Longer messages are cut to 2047 characters and the terminator.
    char text[2048] = "";
    read(object, sizeof text, nullptr, text);
    return text;
}

/// Returns what the compiler had to say.
std::string AttachStage(GLuint program, GLenum kind, const std::string& source) {
    const GLuint stage = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(stage, 1, &text, nullptr);
    glCompileShader(stage);
    const std::string log = InfoLog(stage, glGetShaderInfoLog);
    glAttachShader(program, stage);
    // An attached shader is only marked for deletion here and goes away with its program, so
    // nobody needs to keep its id.
    glDeleteShader(stage);
    return log;
}

Program Compile(const Shader& shader, Program::Variant variant) {
    const GLuint id = glCreateProgram();
    std::string log = AttachStage(id, GL_VERTEX_SHADER, VertexSource(shader));
    log += AttachStage(id, GL_FRAGMENT_SHADER, FragmentSource(shader, variant));
    glLinkProgram(id);
    GLint linked = GL_FALSE;
    glGetProgramiv(id, GL_LINK_STATUS, &linked);
    // A stage that failed to compile makes the link fail as well, so this one check covers all
    // three steps.
    if (!linked) {
        Log::Fault(fmt::format("The shader \"{}\" does not compile: {}{}", shader.name, log,
                               InfoLog(id, glGetProgramInfoLog)));
        glDeleteProgram(id);
        return {};
    }

    // A string_view need not end in a null character, which GL expects, hence the copy.
    const auto locate = [id](std::string_view name) { return glGetUniformLocation(id, std::string(name).c_str()); };
    Program program{.id = id,
                    .batchedCount = static_cast<int>(std::ranges::count_if(shader.properties, IsBatched)),
                    .viewProjection = locate("uViewProjection"),
                    .targetSize = locate("uTargetSize"),
                    .time = locate("uTime"),
                    .depthPlane = locate("uDepthPlane"),
                    .fogColor = locate("uFogColor"),
                    .fogRange = locate("uFogRange"),
                    .mainTexture = locate("_MainTex")};
    // Batched properties get an entry too, -1 since they are no uniforms, so that indices match
    // those of shader.properties.
    for (const ShaderProperty& property : shader.properties) program.properties.push_back(locate(property.name));
    return program;
}

}  // namespace

const Program& Program::Of(const Shader& shader, Variant variant) {
    // The key is the shader's address, so a shader must stay in place and unchanged once used. Map
    // nodes do not move, which keeps returned references valid. A failed program is stored as well
    // and not tried again.
    static std::map<std::pair<const Shader*, Variant>, Program> programs;
    const auto [entry, isNew] = programs.try_emplace({&shader, variant});
    if (isNew) entry->second = Compile(shader, variant);
    return entry->second;
}

}  // namespace orvanta
