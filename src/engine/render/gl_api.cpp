// The OpenGL function table and its loading.
#include "engine/render/gl_api.h"

#include "engine/log/log.h"

namespace engine::gl {

// Starts each pointer as null, so nothing here may be called before LoadFunctions has filled it.
#define ISLEHEIST_GL_DEFINE(type, name) type name = nullptr;
ISLEHEIST_GL_FUNCTIONS(ISLEHEIST_GL_DEFINE)
#undef ISLEHEIST_GL_DEFINE

bool LoadFunctions(GlFunctionLoader loader) {
    // A missing function clears this without returning, so one start logs all the absent names.
    bool ok = true;
#define ISLEHEIST_GL_LOAD(type, name)                                 \
    name = reinterpret_cast<decltype(name)>(loader(#name));           \
    if (!(name)) {                                                    \
        Log::Error("renderer: OpenGL function " #name " is missing"); \
        ok = false;                                                   \
    }
    // Expands to one lookup and check per listed name.
    ISLEHEIST_GL_FUNCTIONS(ISLEHEIST_GL_LOAD)
#undef ISLEHEIST_GL_LOAD
    return ok;
}

}  // namespace engine::gl
