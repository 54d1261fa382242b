// Shader sources. Attribute locations are fixed here and in the vertex layouts of the backend.
#include "engine/render/gl_shaders.h"

namespace engine::gl::shaders {

// Light and fog are worked out per vertex (low-poly shapes lose nothing by it, and a software
// renderer spends its time per pixel): a pixel is vLit + vSun * (how much sun reaches it), with
// the fog already mixed into both. Only the shadow lookup is per pixel.
const char* const kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 iModel0;
layout(location = 4) in vec4 iModel1;
layout(location = 5) in vec4 iModel2;
layout(location = 6) in vec4 iModel3;
layout(location = 7) in vec4 iColor;
uniform mat4 uViewProjection;
uniform mat4 uLightViewProjection;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec3 uAmbient;
uniform vec3 uEye;
uniform vec2 uFogRange;
uniform vec3 uFogColor;
uniform float uShadowTexel;
// World units the shadow lookup moves off the surface, against self-shadowing stripes.
uniform float uShadowNormalOffset;
out vec4 vLit;           // ambient and fog, alpha
out vec3 vSun;           // what the sun adds where it is not shadowed
out vec4 vShadowLookup;  // shadow-map coordinates and depth (0..1), the depth bias
void main() {
    mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
    vec4 world = model * vec4(aPosition, 1.0);
    // Model matrices are rotation times axis scale, so dividing by the squared column lengths
    // gives the inverse-transpose without inverting a matrix per vertex.
    mat3 m = mat3(model);
    vec3 scale2 = vec3(dot(m[0], m[0]), dot(m[1], m[1]), dot(m[2], m[2]));
    vec3 n = normalize(m * (aNormal / max(scale2, vec3(1e-8))));
    vec4 color = aColor * iColor;
    float facing = max(dot(n, -uSunDirection), 0.0);
    float fog = 0.0;
    if (uFogRange.y > uFogRange.x) {
        fog = clamp((distance(world.xyz, uEye) - uFogRange.x) / (uFogRange.y - uFogRange.x),
                    0.0, 1.0);
    }
    vLit = vec4(mix(color.rgb * uAmbient, uFogColor, fog), color.a);
    vSun = color.rgb * uSunColor * (facing * (1.0 - fog));
    // The sun's view is orthographic: no perspective divide is needed.
    vec3 s = (uLightViewProjection * vec4(world.xyz + n * uShadowNormalOffset, 1.0)).xyz;
    // Surfaces turned away from the sun need a larger depth offset.
    vShadowLookup = vec4(s * 0.5 + 0.5, uShadowTexel * (1.0 + 2.0 * (1.0 - facing)));
    gl_Position = uViewProjection * world;
}
)";

// One filtered lookup compares the four nearest texels and blends them: soft shadow edges.
const char* const kMeshFragment = R"(
in vec4 vLit;
in vec3 vSun;
in vec4 vShadowLookup;
uniform float uShadowStrength;
uniform sampler2DShadow uShadowMap;
out vec4 fragColor;
void main() {
    vec3 p = vShadowLookup.xyz;
    float sun = 1.0;
    if (uShadowStrength > 0.0 && p.x > 0.0 && p.x < 1.0 && p.y > 0.0 && p.y < 1.0 && p.z < 1.0) {
        float lit = texture(uShadowMap, vec3(p.xy, p.z - vShadowLookup.w));
        sun = 1.0 - uShadowStrength * (1.0 - lit);
    }
    fragColor = vec4(vLit.rgb + vSun * sun, vLit.a);
}
)";

// For what no shadow reaches: the sun everywhere, no lookup.
const char* const kUnshadowedMeshFragment = R"(
in vec4 vLit;
in vec3 vSun;
out vec4 fragColor;
void main() {
    fragColor = vec4(vLit.rgb + vSun, vLit.a);
}
)";

const char* const kShadowVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 3) in vec4 iModel0;
layout(location = 4) in vec4 iModel1;
layout(location = 5) in vec4 iModel2;
layout(location = 6) in vec4 iModel3;
uniform mat4 uViewProjection;
void main() {
    gl_Position = uViewProjection * mat4(iModel0, iModel1, iModel2, iModel3) * vec4(aPosition, 1.0);
}
)";

const char* const kShadowFragment = R"(
void main() {}
)";

const char* const kUiVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aMode;
uniform mat4 uTransform;
out vec2 vUv;
out vec4 vColor;
out float vMode;
void main() {
    vUv = aUv;
    vColor = aColor;
    vMode = aMode;
    gl_Position = uTransform * vec4(aPosition, 1.0);
}
)";

// Mode 0: flat colour; 1: sprite atlas; 2: text (a distance field in the glyph atlas).
const char* const kUiFragment = R"(
in vec2 vUv;
in vec4 vColor;
in float vMode;
uniform sampler2D uSprites;
uniform sampler2D uGlyphs;
out vec4 fragColor;
void main() {
    vec4 sprite = texture(uSprites, vUv);
    float distance = texture(uGlyphs, vUv).r;
    float width = max(fwidth(distance) * 0.7, 1e-3);
    float glyph = smoothstep(0.5 - width, 0.5 + width, distance);
    vec4 texel = vMode < 0.5 ? vec4(1.0) : (vMode < 1.5 ? sprite : vec4(1.0, 1.0, 1.0, glyph));
    fragColor = vColor * texel;
    if (fragColor.a <= 0.002) discard;
}
)";

// For a stream of texts only (world-space labels, mostly): one texture lookup per pixel, not two.
const char* const kTextFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uGlyphs;
out vec4 fragColor;
void main() {
    float distance = texture(uGlyphs, vUv).r;
    float width = max(fwidth(distance) * 0.7, 1e-3);
    fragColor = vec4(vColor.rgb, vColor.a * smoothstep(0.5 - width, 0.5 + width, distance));
    if (fragColor.a <= 0.002) discard;
}
)";

}  // namespace engine::gl::shaders
