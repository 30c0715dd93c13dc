// Pixel format and GL rendering context on SDL. The context is always a compatibility context:
// the game uses the fixed pipeline and the ARB shader and multitexture extensions.
#include "platform/internal.h"

namespace {
PIXELFORMATDESCRIPTOR s_chosenFormat;
}

int ChoosePixelFormat(HDC dc, const PIXELFORMATDESCRIPTOR* pfd) {
    if (!dc || !pfd || pfd->nSize != 40) return 0;
    if (!(pfd->dwFlags & PFD_SUPPORT_OPENGL) || !(pfd->dwFlags & PFD_DRAW_TO_WINDOW)) return 0;
    s_chosenFormat = *pfd;
    return 1;
}

BOOL SetPixelFormat(HDC dc, int format, const PIXELFORMATDESCRIPTOR* pfd) {
    if (!dc || format != 1 || dc->sdl) return FALSE;
    if (!EnsureSdlVideo()) return FALSE;
    const PIXELFORMATDESCRIPTOR& f = pfd ? *pfd : s_chosenFormat;
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
    if (f.cColorBits <= 16) {
        SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 5);
        SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 6);
        SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 5);
    } else {
        SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, f.cAlphaBits);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, f.cDepthBits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, f.cStencilBits);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, (f.dwFlags & PFD_DOUBLEBUFFER) ? 1 : 0);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN;
    int fullWidth = 0, fullHeight = 0;
    bool fullscreen = (dc->style & WS_POPUP) && FullscreenModeActive(&fullWidth, &fullHeight) &&
                      fullWidth == dc->width && fullHeight == dc->height;
    if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN;
    dc->sdl = SDL_CreateWindow(dc->title.c_str(), dc->x, dc->y, dc->width, dc->height, flags);
    return dc->sdl ? TRUE : FALSE;
}

HGLRC wglCreateContext(HDC dc) {
    if (!dc || !dc->sdl) return nullptr;
    SDL_GLContext gl = SDL_GL_CreateContext(dc->sdl);
    if (!gl) return nullptr;
    return new PlatformContext{gl, dc};
}

BOOL wglMakeCurrent(HDC dc, HGLRC context) {
    if (!context) return SDL_GL_MakeCurrent(dc ? dc->sdl : nullptr, nullptr) == 0 ? TRUE : FALSE;
    if (!dc || !dc->sdl) return FALSE;
    return SDL_GL_MakeCurrent(dc->sdl, context->gl) == 0 ? TRUE : FALSE;
}

BOOL wglDeleteContext(HGLRC context) {
    if (!context) return FALSE;
    SDL_GL_DeleteContext(context->gl);
    delete context;
    return TRUE;
}

void* wglGetProcAddress(LPCSTR name) { return name ? SDL_GL_GetProcAddress(name) : nullptr; }

BOOL SwapBuffers(HDC dc) {
    if (!dc || !dc->sdl) return FALSE;
    SDL_GL_SwapWindow(dc->sdl);
    return TRUE;
}
