// Shader sources. Attribute locations are fixed here and in the vertex layouts of the backend.
#include "engine/render/gl_shaders.h"

namespace engine::gl::shaders {

// The inputs of an instanced draw's model matrix, shared by the mesh and shadow vertex shaders
// (merged streams, WORLD_VERTICES, are already in the world and have none).
#define ISLEHEIST_INSTANCE_MODEL                                                  \
    "#ifndef WORLD_VERTICES\n"                                                    \
    "layout(location = 3) in vec4 iModel0;\n"                                     \
    "layout(location = 4) in vec4 iModel1;\n"                                     \
    "layout(location = 5) in vec4 iModel2;\n"                                     \
    "layout(location = 6) in vec4 iModel3;\n"                                     \
    "mat4 InstanceModel() { return mat4(iModel0, iModel1, iModel2, iModel3); }\n" \
    "#endif\n"

// Light and fog are worked out per vertex (low-poly shapes lose nothing by it, and a software
// renderer spends its time per pixel): a pixel is vLit + vSun * (how much sun reaches it), with
// the fog already mixed into both. Only the shadow lookup is per pixel. Variants:
// WORLD_VERTICES for merged streams (positions and normals already in the world), UNSHADOWED for
// what no shadow reaches, SEE_THROUGH for fading meshes (the only ones that need an alpha).
// A solid mesh's vertex alpha is free, so it marks water: below 1, the vertex's light swells in
// slow crossing bands over uTime (seconds, within a minute); meshes without water skip it.
const char* const kMeshVertex = ISLEHEIST_INSTANCE_MODEL R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
#ifndef WORLD_VERTICES
layout(location = 7) in vec4 iColor;
#endif
uniform mat4 uViewProjection;
uniform mat4 uLightViewProjection;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec3 uAmbient;
uniform vec3 uEye;
uniform vec2 uFogRange;
uniform vec3 uFogColor;
uniform float uTime;
uniform float uShadowTexel;
// World units the shadow lookup moves off the surface, against self-shadowing stripes.
uniform float uShadowNormalOffset;
#ifdef SEE_THROUGH
out vec4 vLit;  // ambient and fog, alpha
#else
out vec3 vLit;
#endif
out vec3 vSun;  // what the sun adds where it is not shadowed
#ifndef UNSHADOWED
out vec3 vShadowLookup;  // shadow-map coordinates and the depth less its bias (0..1)
#endif
void main() {
#ifdef WORLD_VERTICES
    vec3 world = aPosition;
    vec3 n = aNormal;
    vec4 color = aColor;
#else
    mat4 model = InstanceModel();
    vec3 world = (model * vec4(aPosition, 1.0)).xyz;
    // Model matrices are rotation times axis scale, so dividing by the squared column lengths
    // gives the inverse-transpose without inverting a matrix per vertex.
    mat3 m = mat3(model);
    vec3 scale2 = vec3(dot(m[0], m[0]), dot(m[1], m[1]), dot(m[2], m[2]));
    vec3 n = normalize(m * (aNormal / max(scale2, vec3(1e-8))));
    vec4 color = aColor * iColor;
#endif
#ifndef SEE_THROUGH
    if (color.a < 1.0) {
        // Whole turns a minute, so that the wrapped time never jumps.
        float swell = sin(dot(world.xz, vec2(0.11, 0.05)) + uTime * 0.3141593) *
                      sin(dot(world.xz, vec2(-0.04, 0.09)) + uTime * 0.4188790);
        color.rgb *= 1.0 + (1.0 - color.a) * 0.16 * swell;
    }
#endif
    float facing = max(dot(n, -uSunDirection), 0.0);
    float fog = 0.0;
    if (uFogRange.y > uFogRange.x) {
        fog = clamp((distance(world, uEye) - uFogRange.x) / (uFogRange.y - uFogRange.x), 0.0, 1.0);
    }
    vec3 lit = mix(color.rgb * uAmbient, uFogColor, fog);
#ifdef SEE_THROUGH
    vLit = vec4(lit, color.a);
#else
    vLit = lit;
#endif
    vSun = color.rgb * uSunColor * (facing * (1.0 - fog));
#ifndef UNSHADOWED
    // The sun's view is orthographic: no perspective divide is needed.
    vec3 s = (uLightViewProjection * vec4(world + n * uShadowNormalOffset, 1.0)).xyz * 0.5 + 0.5;
    // Surfaces turned away from the sun need a larger depth offset.
    vShadowLookup = vec3(s.xy, s.z - uShadowTexel * (1.0 + 2.0 * (1.0 - facing)));
#endif
    gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

// One filtered lookup compares the four nearest texels and blends them: soft shadow edges.
// INSIDE_REACH: for what lies wholly inside the part of the map shadows are taken from, which
// skips the per-pixel bounds check (a software renderer pays for it on every pixel, about a
// sixth of the shader).
const char* const kMeshFragment = R"(
#ifdef SEE_THROUGH
in vec4 vLit;
#else
in vec3 vLit;
#endif
in vec3 vSun;
#ifndef UNSHADOWED
in vec3 vShadowLookup;
uniform float uShadowStrength;
uniform sampler2DShadow uShadowMap;
// The part of the map that shadows are taken from (x0, y0, x1, y1, and the far depth): the map
// reaches further.
uniform vec4 uShadowBounds;
uniform float uShadowFar;
#endif
out vec4 fragColor;
void main() {
    float sun = 1.0;
#ifndef UNSHADOWED
    vec3 p = vShadowLookup;
#ifdef INSIDE_REACH
    sun = 1.0 - uShadowStrength * (1.0 - texture(uShadowMap, p));
#else
    if (uShadowStrength > 0.0 && p.x > uShadowBounds.x && p.x < uShadowBounds.z &&
        p.y > uShadowBounds.y && p.y < uShadowBounds.w && p.z < uShadowFar) {
        sun = 1.0 - uShadowStrength * (1.0 - texture(uShadowMap, p));
    }
#endif
#endif
#ifdef SEE_THROUGH
    fragColor = vec4(vLit.rgb + vSun * sun, vLit.a);
#else
    fragColor = vec4(vLit + vSun * sun, 1.0);
#endif
}
)";

// Depth only, from the sun; WORLD_VERTICES as for the meshes.
const char* const kShadowVertex = ISLEHEIST_INSTANCE_MODEL R"(
layout(location = 0) in vec3 aPosition;
uniform mat4 uViewProjection;
void main() {
#ifdef WORLD_VERTICES
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
#else
    gl_Position = uViewProjection * InstanceModel() * vec4(aPosition, 1.0);
#endif
}
)";

const char* const kShadowFragment = R"(
void main() {}
)";

const char* const kUiVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uTransform;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uTransform * vec4(aPosition, 1.0);
}
)";

// One variant per fill, drawn run by run: a software renderer shades every pixel with all of a
// shader's lookups, and most of the HUD is flat colour that needs none. Flat colour without
// defines; SPRITE: the sprite atlas; GLYPH: text, a distance field in the glyph atlas.
const char* const kUiFragment = R"(
in vec2 vUv;
in vec4 vColor;
#ifdef SPRITE
uniform sampler2D uSprites;
#endif
#ifdef GLYPH
uniform sampler2D uGlyphs;
#endif
out vec4 fragColor;
void main() {
    fragColor = vColor;
#ifdef SPRITE
    fragColor *= texture(uSprites, vUv);
#endif
#ifdef GLYPH
    float distance = texture(uGlyphs, vUv).r;
    float width = max(fwidth(distance) * 0.7, 1e-3);
    fragColor.a *= smoothstep(0.5 - width, 0.5 + width, distance);
#endif
    if (fragColor.a <= 0.002) discard;
}
)";

#undef ISLEHEIST_INSTANCE_MODEL

}  // namespace engine::gl::shaders
