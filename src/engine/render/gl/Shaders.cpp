/*
 * Builds the GLSL programs that paint surfaces, all from one vertex and one fragment source.
 * Preprocessor switches placed ahead of both sources pick the parts to compile; Build then
 * compiles, links, looks up the uniforms and leaves the new program in use. A kind's own program
 * has its parts fixed at compile time, while the starter chooses by uShading as it draws. A
 * refusal by the driver ends in a std::runtime_error.
 */
#include "engine/render/gl/Shaders.h"

#include <GLES3/gl3.h>

#include <fmt/format.h>

#include <stdexcept>
#include <string>

namespace engine::gl {
namespace {

// For LINE, aExtra holds lengths in world units, turned into pixels here: 0.2 units at 100 pixels
// a unit and a w of 4 become 5 pixels.
constexpr const char* VertexSource = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aTint;
layout(location = 3) in vec4 aExtra;
uniform mat4 uViewProjection;
uniform float uPixelsPerUnit;
uniform vec2 uUvScale;
out vec2 vUv;
out vec4 vTint;
out vec4 vExtra;

void main() {
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
#if defined(TEXTURED) || defined(GLYPH)
    vUv = aUv * uUvScale;
#else
    vUv = aUv;
#endif
    vTint = aTint;
    vExtra = aExtra;
#ifdef LINE
    vExtra *= uPixelsPerUnit / gl_Position.w;
#endif
}
)";

constexpr const char* FragmentSource = R"(
#ifdef STARTER
// One program for the three kinds that the first pictures are made of, each kind's part taken as it says.
uniform int uShading;
#define AS(kind) if (uShading == kind)
#else
#define AS(kind)
#endif
uniform sampler2D uPicture;
uniform sampler2D uEmissionPicture;
uniform vec3 uEmission;
uniform vec4 uMaskRect;  // centre, half size
uniform vec3 uMaskShape; // radius, edge width, 1 for a hole
in vec2 vUv;
in vec4 vTint;
in vec4 vExtra;
out vec4 oColor;

// How much of a pixel lies inside an edge that is `outside` pixels away.
float Coverage(float outside, float edgeWidth) {
    float t = clamp(0.5 - outside / edgeWidth, 0.0, 1.0);
    return t * t * (3.0 - 2.0 * t);
}

float RoundedDistance(vec2 fromCornerCenter, float radius) {
    vec2 q = fromCornerCenter;
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
}

void main() {
    vec4 color = vTint;
#ifdef TEXTURED
    AS(TEXTURED) {
        vec4 texel = texture(uPicture, vUv);
        color *= vec4(mix(texel.rgb, vec3(dot(texel.rgb, vec3(0.299, 0.587, 0.114))), vExtra.x), texel.a);
    }
#endif
#ifdef ROUNDED
    AS(ROUNDED) {
        float outside = RoundedDistance(vExtra.xy, vExtra.z);
        color *= Coverage(outside, vExtra.w) - Coverage(outside + vUv.x, vExtra.w);
    }
#endif
#ifdef LINE
    // Both edges count, so a line thinner than a pixel grows faint instead of breaking up.
    float away = length(vExtra.xy);
    color *= clamp(0.5 + vExtra.z - away, 0.0, 1.0) - clamp(0.5 - vExtra.z - away, 0.0, 1.0);
#endif
#ifdef REPEATED
    color *= texture(uPicture, vUv);
#endif
#ifdef GLYPH
    color *= Coverage((128.0 / 255.0 - texture(uPicture, vUv).r) * vExtra.x - vExtra.y, vExtra.w);
#endif
#ifdef LIT
    // A face turned to the viewer shows its own colour exactly.
    const vec3 toLight = vec3(-0.36, 0.56, -0.746);
    const vec3 halfway = vec3(-0.193, 0.3, -0.934);
    vec3 normal = normalize(vExtra.xyz);
    float highlight = pow(max(dot(normal, halfway), 0.0), 48.0) * vExtra.w;
    color.rgb *= 0.68 + 0.429 * dot(normal, toLight);
    color.rgb += (highlight + uEmission * texture(uEmissionPicture, vUv).rgb) * color.a;
#endif
#ifdef MASKED
    vec2 fromCorner = abs(gl_FragCoord.xy - uMaskRect.xy) - uMaskRect.zw + uMaskShape.x;
    color *= abs(uMaskShape.z - Coverage(RoundedDistance(fromCorner, uMaskShape.x), uMaskShape.y));
#endif
    oColor = color;
}
)";

/// In the order of Shading.
constexpr const char* Switches[ShadingCount] = {
    "",
    "#define ROUNDED\n",
    "#define LINE\n",
    "#define LINE\n#define REPEATED\n",
    "#define TEXTURED\n",
    "#define GLYPH\n",
    "#define LIT\n#define REPEATED\n",
};

void Attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // GL only marks an attached shader for deletion, so its status and log can still be read
    // below, and it goes when the program does.
    glDeleteShader(shader);

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled == GL_FALSE) {
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof(log), nullptr, log);
        throw std::runtime_error(std::string("The graphics driver cannot compile a shader: ") + log);
    }
}

void Link(GLuint program) {
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) {
        char log[1024] = {};
        glGetProgramInfoLog(program, sizeof(log), nullptr, log);
        throw std::runtime_error(std::string("The graphics driver cannot link a shader: ") + log);
    }
}

Program Build(const std::string& switches) {
    // The version must come first in the source, and fragment shaders have no default float
    // precision, so the switches follow both.
    const std::string preamble = "#version 300 es\nprecision highp float;\n" + switches;
    const GLuint id = glCreateProgram();
    Attach(id, GL_VERTEX_SHADER, preamble + VertexSource);
    Attach(id, GL_FRAGMENT_SHADER, preamble + FragmentSource);
    Link(id);

    glUseProgram(id);
    // This sets a uniform of the program in use, hence the call above. uPicture needs no such
    // line, since samplers start at unit 0.
    glUniform1i(glGetUniformLocation(id, "uEmissionPicture"), 1);
    // A uniform that the switches leave unused gets location -1, and GL ignores writes to it, so
    // Painter can set UvScale or PixelsPerUnit without asking which kind it has.
    return {
        .Id = id,
        .ViewProjection = glGetUniformLocation(id, "uViewProjection"),
        .PixelsPerUnit = glGetUniformLocation(id, "uPixelsPerUnit"),
        .UvScale = glGetUniformLocation(id, "uUvScale"),
        .MaskRect = glGetUniformLocation(id, "uMaskRect"),
        .MaskShape = glGetUniformLocation(id, "uMaskShape"),
        .Emission = glGetUniformLocation(id, "uEmission"),
        .Shading = glGetUniformLocation(id, "uShading"),
    };
}

} // namespace

Program CompileProgram(Shading kind, bool masked) {
    return Build(std::string(Switches[static_cast<int>(kind)]) + (masked ? "#define MASKED\n" : ""));
}

Program CompileStarterProgram() {
    // Each name is defined as its kind's number, which satisfies the #ifdef and is also what AS
    // compares with uShading. Solid needs no part: neither test matches and the tint passes
    // through.
    return Build(fmt::format("#define STARTER\n#define ROUNDED {}\n#define TEXTURED {}\n",
                             static_cast<int>(Shading::Rounded), static_cast<int>(Shading::Textured)));
}

} // namespace engine::gl
