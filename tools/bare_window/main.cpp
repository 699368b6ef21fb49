// A bare SDL window that draws one quad with OpenGL ES 3, asked for as the game asks for its own. scripts/bench
// starts it beside the game to learn what a window costs on this machine. With QUIVARN_PROBE set it marks its first
// frame as the game does.

#include <GLES3/gl3.h>
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// The version directive has to be the very first line of the source, so the text starts right
// after the opening bracket. Halving the corners makes the quad fill the middle half of the window
// each way.
constexpr const char* VertexShader = R"(#version 300 es
layout(location = 0) in vec2 corner;
void main() { gl_Position = vec4(corner * 0.5, 0.0, 1.0); }
)";

// Fragment shaders in OpenGL ES have no default precision for floats, so one must be declared.
constexpr const char* FragmentShader = R"(#version 300 es
precision mediump float;
out vec4 colour;
void main() { colour = vec4(0.25, 0.45, 0.95, 1.0); }
)";

// Writes nothing when the variable is unset or empty. The time is the steady clock's own reading
// in seconds, not the time since this program began.
void Mark(const char* what) {
    if (const char* probe = std::getenv("QUIVARN_PROBE"); probe && *probe) {
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        std::fprintf(stderr, "probe %.6f -1 %s\n", std::chrono::duration<double>(now).count(), what);
    }
}

GLuint Compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    return shader;
}

// Needs a current context. The vertex array stays bound on return, which is why Draw binds only
// the program.
GLuint MakeQuad() {
    const GLuint program = glCreateProgram();
    glAttachShader(program, Compile(GL_VERTEX_SHADER, VertexShader));
    glAttachShader(program, Compile(GL_FRAGMENT_SHADER, FragmentShader));
    glLinkProgram(program);

    // As a strip, the first three corners make one triangle and the last three the other, so their
    // order matters.
    constexpr float Corners[] = {-1, -1, 1, -1, -1, 1, 1, 1};
    GLuint buffer = 0;
    GLuint vertices = 0;
    glGenVertexArrays(1, &vertices);
    glBindVertexArray(vertices);
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof(Corners), Corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    // Two floats a corner, tightly packed, for the input that the vertex shader places at location
    // 0.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    return program;
}

void Draw(SDL_Window* window, GLuint program) {
    int width = 0;
    int height = 0;
    // The size in pixels, which on a high-density screen can exceed the window's own size. It is
    // asked for at every draw, so a resized window is filled.
    SDL_GL_GetDrawableSize(window, &width, &height);
    glViewport(0, 0, width, height);
    glClearColor(0.96f, 0.97f, 0.99f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glUseProgram(program);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    SDL_GL_SwapWindow(window);
}

} // namespace

int main(int argc, char** argv) {
    int width = 540;
    int height = 1170;
    // "--size 800x600" sets both numbers. "--size 800" yields just one, so the usage is printed
    // and the status is 2.
    if (argc == 3 && std::strcmp(argv[1], "--size") == 0 && std::sscanf(argv[2], "%dx%d", &width, &height) != 2) {
        std::fputs("usage: bare_window [--size WxH]\n", stderr);
        return 2;
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "bare_window: %s\n", SDL_GetError());
        return 1;
    }
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    SDL_Window* window =
        SDL_CreateWindow("Bare window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    // Creating the context also makes it current, which the GL calls from here on rely on.
    if (!window || !SDL_GL_CreateContext(window)) {
        std::fprintf(stderr, "bare_window: %s\n", SDL_GetError());
        return 1;
    }
    // Swaps wait for the screen's refresh.
    SDL_GL_SetSwapInterval(1);
    const GLuint program = MakeQuad();
    Draw(window, program);
    // Marked after the swap call returns, so the time includes setting up and drawing.
    Mark("first-frame");

    // Still, it draws again only when uncovered, as the game does.
    for (SDL_Event event; SDL_WaitEvent(&event) && event.type != SDL_QUIT;) {
        // SDL_WaitEvent sleeps until something happens, so an idle window takes next to no
        // processor time. The loop ends on a quit event, or when waiting fails.
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) {
            Draw(window, program);
        }
    }
    SDL_Quit();
    return 0;
}
