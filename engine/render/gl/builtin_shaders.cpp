// SPDX-License-Identifier: MIT
#include "engine/render/gl/builtin_shaders.h"

namespace engine::gl {

// Holds the GLSL for toon-lit meshes with their outline and shadow passes, the sky, blits, final
// tone mapping, sprites, particles, text and UI. World shaders convert display-encoded colours to
// linear light, kPresentFragment encodes the finished image, and the UI shader writes its colours
// as given. Stages pair up by matching in and out names, so a renamed varying must change on both
// sides. Mesh and sprite shaders take the model matrix at locations 4 to 7, while particles, text
// and UI give those slots other meanings. Here toLinear is a cheap polynomial, applied after
// vertex and instance colours are multiplied.
const char* const kToonVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
layout(location = 4) in vec4 iModel0;
layout(location = 5) in vec4 iModel1;
layout(location = 6) in vec4 iModel2;
layout(location = 7) in vec4 iModel3;
layout(location = 8) in vec4 iColor;
layout(location = 9) in vec4 iEmission;
layout(location = 10) in vec4 iParams;   // dissolve, emission scale, receives shadows, -
uniform mat4 uViewProj;
uniform mat4 uLightViewProj;
out vec3 vWorld;
out vec3 vNormal;
out vec4 vColor;
out vec2 vUv;
out vec4 vShadow;
out vec4 vEmission;   // linear glow (rgb), receives shadows (a)
out float vDissolve;
vec3 toLinear(vec3 c) { return c * (c * (c * 0.305306011 + 0.682171111) + 0.012522878); }
void main() {
    mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
    vec4 world = model * vec4(aPos, 1.0);
    vWorld = world.xyz;
    vNormal = mat3(model) * aNormal;
    vec4 c = aColor * iColor;
    vColor = vec4(toLinear(c.rgb), c.a);
    vUv = aUv;
    vShadow = uLightViewProj * world;
    // Emission follows the vertex colours, so dark details (eyes) stay dark on a glowing body.
    vEmission = vec4(iEmission.rgb * iParams.y * aColor.rgb, iParams.z);
    vDissolve = iParams.x;
    gl_Position = uViewProj * world;
}
)";

// Defines choose the variant: FOG, NO_SHADOWS, DISSOLVE, TEXTURED and NO_POINT_LIGHTS. Sharpness 1
// gives w = 0.05, so the light band blends only while ndl runs from -0.1 to 0.1; sharpness 0
// spreads it from -0.9 to 0.9. Shadow scales the direct light and highlight but not the ambient,
// and points outside the shadow map count as lit. The bias grows from 0.0008 facing the light to
// 0.0028 edge-on, against self-shadowing. A point light at half its range keeps 0.25 of its
// strength. Unlit surfaces return before all lighting but still get fog.
const char* const kToonFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
in vec2 vUv;
in vec4 vShadow;
in vec4 vEmission;
in float vDissolve;
out vec4 fragColor;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform vec4 uShade;          // toon sharpness, shadow strength, shadow softness (texels), has shadow map
uniform vec3 uCameraPos;
uniform float uUnlit;
uniform sampler2D uMainTex;
uniform sampler2DShadow uShadowMap;
uniform vec2 uShadowTexel;
uniform vec4 uPointPos[4];    // xyz, range
uniform vec4 uPointColor[4];
uniform int uPointCount;
uniform vec4 uFog;            // linear colour, density per metre (exponential squared)

vec3 toLinear(vec3 c) { return c * (c * (c * 0.305306011 + 0.682171111) + 0.012522878); }

float hash3(vec3 p) {
    p = fract(p * 0.3183099 + vec3(0.1, 0.2, 0.3));
    p *= 17.0;
    return fract(p.x * p.y * p.z * (p.x + p.y + p.z));
}
float noise3(vec3 x) {
    vec3 i = floor(x), f = fract(x);
    f = f * f * (3.0 - 2.0 * f);
    return mix(mix(mix(hash3(i), hash3(i + vec3(1, 0, 0)), f.x), mix(hash3(i + vec3(0, 1, 0)), hash3(i + vec3(1, 1, 0)), f.x), f.y),
               mix(mix(hash3(i + vec3(0, 0, 1)), hash3(i + vec3(1, 0, 1)), f.x), mix(hash3(i + vec3(0, 1, 1)), hash3(i + vec3(1, 1, 1)), f.x), f.y), f.z);
}

vec3 fogged(vec3 color) {
#ifdef FOG
    // As the fog pass would: by the distance from the camera, exponential squared.
    float f = uFog.w * length(vWorld - uCameraPos);
    return mix(uFog.rgb, color, clamp(exp(-f * f), 0.0, 1.0));
#else
    return color;
#endif
}

float shadowAt(vec3 n) {
#ifdef NO_SHADOWS
    return 1.0;
#else
    if (uShade.w < 0.5 || vEmission.a < 0.5) return 1.0;
    vec3 p = vShadow.xyz / vShadow.w * 0.5 + 0.5;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
    float ndl = max(dot(n, -uLightDir), 0.0);
    float bias = 0.0008 + 0.002 * (1.0 - ndl);
    // Four filtered taps (each a 2 x 2 comparison) on a small disc: soft edges at little cost.
    vec2 r = uShadowTexel * uShade.z;
    float sum = texture(uShadowMap, vec3(p.xy + vec2(-0.6, -0.25) * r, p.z - bias));
    sum += texture(uShadowMap, vec3(p.xy + vec2(0.25, -0.6) * r, p.z - bias));
    sum += texture(uShadowMap, vec3(p.xy + vec2(0.6, 0.25) * r, p.z - bias));
    sum += texture(uShadowMap, vec3(p.xy + vec2(-0.25, 0.6) * r, p.z - bias));
    return sum * 0.25;
#endif
}

void main() {
    float dissolve = vDissolve;
    float edge = 0.0;
#ifdef DISSOLVE
    if (dissolve > 0.0) {
        float n = noise3(vWorld * 5.0) * 0.65 + noise3(vWorld * 13.0) * 0.35;
        if (n < dissolve) discard;
        edge = 1.0 - smoothstep(0.0, 0.08, n - dissolve);
    }
#endif
    vec4 albedo = vColor;
    vec3 base = albedo.rgb;
#ifdef TEXTURED
    vec4 t = texture(uMainTex, vUv);
    base *= toLinear(t.rgb);
    albedo.a *= t.a;
#endif
    vec3 emission = vEmission.rgb;
    if (uUnlit > 0.5) {
        fragColor = vec4(fogged(base + emission), albedo.a);
        return;
    }
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    vec3 v = normalize(uCameraPos - vWorld);
    float ndl = dot(n, -uLightDir);
    // Soft toon: a wrapped diffuse term squeezed into a gentle two-tone band.
    float wrap = ndl * 0.5 + 0.5;
    float w = mix(0.45, 0.05, uShade.x);
    float band = smoothstep(0.5 - w, 0.5 + w, wrap);
    float shadow = shadowAt(n);
    float lit = band * mix(1.0, shadow, uShade.y);
    vec3 ambient = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
    vec3 color = base * (ambient + uLightColor * lit);
    // Small soft highlight and a rim that separates shapes from the background.
    vec3 h = normalize(v - uLightDir);
    float highlight = smoothstep(0.986, 0.994, dot(n, h)) * 0.12 * lit;
    float rim = 1.0 - max(dot(n, v), 0.0);
    rim = rim * rim * rim;
    color += uLightColor * highlight + mix(uAmbientSky, uLightColor, 0.5) * rim * 0.22 * (0.35 + 0.65 * band) * base * 1.6;
#ifndef NO_POINT_LIGHTS
    for (int i = 0; i < 4; ++i) {
        if (i >= uPointCount) break;
        vec3 d = uPointPos[i].xyz - vWorld;
        float dist = length(d);
        float att = clamp(1.0 - dist / uPointPos[i].w, 0.0, 1.0);
        att *= att;
        float pl = max(dot(n, d / max(dist, 1e-4)), 0.0) * 0.7 + 0.3;
        color += base * uPointColor[i].rgb * att * pl;
    }
#endif
    color += emission;
    color += edge * vec3(2.5, 1.4, 0.5) * step(0.001, dissolve);
    fragColor = vec4(fogged(color), albedo.a);
}
)";

// Pushes each vertex out along its normal in world space, so the width is in world units and looks
// thinner with distance. The normal is normalised after the model matrix, which keeps the object's
// scale out of the width; it must not be zero, as normalising that is undefined. An aOutline of 0
// leaves the vertex in place.
const char* const kOutlineVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 4) in vec4 iModel0;
layout(location = 5) in vec4 iModel1;
layout(location = 6) in vec4 iModel2;
layout(location = 7) in vec4 iModel3;
layout(location = 11) in float aOutline;
uniform mat4 uViewProj;
uniform float uWidth;
void main() {
    mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
    vec4 world = model * vec4(aPos, 1.0);
    world.xyz += normalize(mat3(model) * aNormal) * (uWidth * aOutline);
    gl_Position = uViewProj * world;
}
)";

// Writes uColor with no conversion, so it must already be in the colour space of the target.
const char* const kOutlineFragment = R"(
out vec4 fragColor;
uniform vec3 uColor;
void main() { fragColor = vec4(uColor, 1.0); }
)";

// Must place vertices exactly as kToonVertex computes vShadow, from the same model matrix and
// uLightViewProj. The toon shader compares its own depth with the one drawn here, and any
// difference beyond its small bias shows up as false shadows or gaps.
const char* const kShadowVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 4) in vec4 iModel0;
layout(location = 5) in vec4 iModel1;
layout(location = 6) in vec4 iModel2;
layout(location = 7) in vec4 iModel3;
uniform mat4 uLightViewProj;
void main() {
    mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
    gl_Position = uLightViewProj * model * vec4(aPos, 1.0);
}
)";

// The useful result is the depth that rasterising writes; the colour is a constant. Nothing is
// discarded here, so a mesh drawn with it casts its whole shape.
const char* const kShadowFragment = R"(
out vec4 fragColor;
void main() { fragColor = vec4(1.0); }
)";

// Needs no vertex buffer: ids 0, 1 and 2 give p = (0,0), (2,0) and (0,2), hence clip corners
// (-1,-1), (3,-1) and (-1,3). The part on screen has vUv from 0 to 1, and a single triangle avoids
// the diagonal seam of a two-triangle quad.
const char* const kFullscreenVertex = R"(
out vec2 vUv;
void main() {
    // One triangle that covers the screen.
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUv = p;
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

// With z and w both 1 the depth comes out as exactly 1.0, so the depth test must accept equality
// with a cleared buffer. Subtracting the near point from the far one removes the camera position
// and leaves a direction. The ray is not normalised here, because that would break its linear
// interpolation; the fragment stage does it.
const char* const kSkyVertex = R"(
out vec3 vRay;
uniform mat4 uInvViewProj;
void main() {
    // Drawn after the opaque world at the far plane, so it only fills what nothing covers.
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    // Points on the near and far planes map linearly to the screen, so the view ray between them
    // can be interpolated instead of unprojected per pixel.
    vec4 far = uInvViewProj * vec4(p * 2.0 - 1.0, 1.0, 1.0);
    vec4 near = uInvViewProj * vec4(p * 2.0 - 1.0, -1.0, 1.0);
    vRay = far.xyz / far.w - near.xyz / near.w;
    gl_Position = vec4(p * 2.0 - 1.0, 1.0, 1.0);
}
)";

const char* const kSkyFragment = R"(
in vec3 vRay;
out vec4 fragColor;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uBottom;
uniform vec3 uSunDir;
uniform vec3 uSunColor;       // linear
vec3 toLinear(vec3 c) { return pow(max(c, vec3(0.0)), vec3(2.2)); }
void main() {
    vec3 dir = normalize(vRay);
    float t = dir.y;
    vec3 c = t > 0.0 ? mix(uHorizon, uTop, smoothstep(0.0, 0.55, t)) : mix(uHorizon, uBottom, smoothstep(0.0, 0.35, -t));
    c = toLinear(c);
    float sun = max(dot(dir, -uSunDir), 0.0);
    c += uSunColor * (pow(sun, 12.0) * 0.25 + pow(sun, 400.0) * 1.5);
    fragColor = vec4(c, 1.0);
}
)";

// Reads its source under _MainTex, the name blit() and applyMaterial() bind it to, so it can
// replace an effect pass that has no program. Alpha is copied too.
const char* const kCopyFragment = R"(
in vec2 vUv;
out vec4 fragColor;
uniform sampler2D _MainTex;
void main() { fragColor = texture(_MainTex, vUv); }
)";

const char* const kPresentFragment = R"(
in vec2 vUv;
out vec4 fragColor;
uniform sampler2D _MainTex;
uniform float uExposure;
void main() {
    vec3 c = texture(_MainTex, vUv).rgb * uExposure;
    // A soft shoulder keeps bright glows from clipping into flat white; midtones stay put.
    vec3 x = max(c, vec3(0.0));
    vec3 mapped = mix(x, 1.0 - exp(-x * 1.15) * 0.98, smoothstep(0.55, 1.6, x));
    float m = max(x.r, max(x.g, x.b));
    float mm = mix(m, 1.0 - exp(-m * 1.15) * 0.98, smoothstep(0.55, 1.6, m));
    mapped = mix(mapped, x * (mm / max(m, 1e-5)), 0.6 * (1.0 - smoothstep(1.5, 4.0, m)));
    mapped = pow(clamp(mapped, 0.0, 1.0), vec3(1.0 / 2.2));
    // Gentle vignette.
    vec2 d = vUv - 0.5;
    mapped *= 1.0 - dot(d, d) * 0.28;
    fragColor = vec4(mapped, 1.0);
}
)";

// Uses the same instance locations as kToonVertex, but iParams means something else here, so an
// instance buffer filled for one shader does not suit the other.
const char* const kSpriteVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 3) in vec2 aUv;
layout(location = 4) in vec4 iModel0;
layout(location = 5) in vec4 iModel1;
layout(location = 6) in vec4 iModel2;
layout(location = 7) in vec4 iModel3;
layout(location = 8) in vec4 iColor;
layout(location = 10) in vec4 iParams;  // corner radius (fraction), aspect w/h, has texture, -
uniform mat4 uViewProj;
out vec2 vUv;
out vec4 vColor;
out vec4 vParams;
void main() {
    mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
    vUv = aUv;
    vColor = iColor;
    vParams = iParams;
    gl_Position = uViewProj * model * vec4(aPos, 1.0);
}
)";

// The corner is measured in units where the sprite is 1 high and vParams.y wide, so it stays round
// on wide sprites. With aspect 2 and radius 0.25, the corner point (1, 0.5) lies 0.10 outside and
// is cut, while the middle of the right edge gives exactly 0. fwidth keeps the soft edge about a
// pixel wide at any size. The texture is multiplied in before toLinear, as both colours are
// display-encoded. Nearly clear pixels are discarded so that they cannot write depth either.
const char* const kSpriteFragment = R"(
in vec2 vUv;
in vec4 vColor;
in vec4 vParams;
out vec4 fragColor;
uniform sampler2D uMainTex;
vec3 toLinear(vec3 c) { return pow(max(c, vec3(0.0)), vec3(2.2)); }
void main() {
    vec4 c = vColor;
    if (vParams.z > 0.5) c *= texture(uMainTex, vUv);
    float r = vParams.x;
    if (r > 0.0) {
        vec2 size = vec2(vParams.y, 1.0);
        vec2 p = (vUv - 0.5) * size;
        float rr = r * min(size.x, size.y);
        vec2 q = abs(p) - (size * 0.5 - rr);
        float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - rr;
        float aa = fwidth(d);
        c.a *= 1.0 - smoothstep(-aa, aa, d);
    }
    if (c.a <= 0.002) discard;
    fragColor = vec4(toLinear(c.rgb), c.a);
}
)";

const char* const kParticleVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 3) in vec2 aUv;
layout(location = 4) in vec4 iCenter;   // xyz, size
layout(location = 8) in vec4 iColor;
uniform mat4 uViewProj;
uniform vec3 uCamRight;
uniform vec3 uCamUp;
out vec2 vUv;
out vec4 vColor;
void main() {
    vec3 p = iCenter.xyz + (uCamRight * aPos.x + uCamUp * aPos.y) * iCenter.w;
    vUv = aUv;
    vColor = iColor;
    gl_Position = uViewProj * vec4(p, 1.0);
}
)";

// r is the squared distance from the centre, which saves a square root and cuts the quad to a
// disc. Half way out r is 0.25, so alpha is scaled by 0.56 and the colour by 2.125; at the centre
// the colour is scaled by 2.5. Such values above 1 survive only in a floating-point target.
const char* const kParticleFragment = R"(
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
vec3 toLinear(vec3 c) { return pow(max(c, vec3(0.0)), vec3(2.2)); }
void main() {
    vec2 d = vUv * 2.0 - 1.0;
    float r = dot(d, d);
    if (r >= 1.0) discard;
    float a = (1.0 - r);
    a = a * a * vColor.a;
    fragColor = vec4(toLinear(vColor.rgb) * (1.0 + 1.5 * (1.0 - r)), a);
}
)";

// Positions are already in world space, as there is no model matrix. The attribute layout is its
// own, with uv at 1 and colour at 2, unlike the mesh shaders. aOutlineWidth is measured in
// distance-field alpha, not in pixels: with the atlas's 128 / 6 steps per pixel, one pixel at bake
// size is about 0.084.
const char* const kTextVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aOutline;   // colour; alpha 0 means none
layout(location = 4) in float aOutlineWidth;
uniform mat4 uViewProj;
out vec2 vUv;
out vec4 vColor;
out vec4 vOutline;
out float vOutlineWidth;
void main() {
    vUv = aUv;
    vColor = aColor;
    vOutline = aOutline;
    vOutlineWidth = aOutlineWidth;
    gl_Position = uViewProj * vec4(aPos, 1.0);
}
)";

// The glyph's edge is where the field reads 0.5, and the outline reaches out to 0.5 - o: a width
// of 0.2 ends at 0.3, about 2.4 pixels at bake size. The field runs out at 0, so widths must stay
// well below 0.5. s follows the screen-space slope, which keeps the edge about 1.5 pixels soft at
// any text size. The step on o removes the outline when its width is zero, where outer would
// otherwise equal fill.
const char* const kTextFragment = R"(
in vec2 vUv;
in vec4 vColor;
in vec4 vOutline;
in float vOutlineWidth;
out vec4 fragColor;
uniform sampler2D uAtlas;
uniform float uLinearOut;
uniform float uAlphaCut;
vec3 toLinear(vec3 c) { return pow(max(c, vec3(0.0)), vec3(2.2)); }
void main() {
    float d = texture(uAtlas, vUv).a;
    float s = max(fwidth(d), 1e-4) * 0.75;
    float fill = smoothstep(0.5 - s, 0.5 + s, d);
    float o = vOutlineWidth;
    float outer = smoothstep(0.5 - o - s, 0.5 - o + s, d);
    vec4 c = mix(vec4(vOutline.rgb, vOutline.a * outer), vColor, fill);
    c.a = max(fill * vColor.a, outer * vOutline.a * step(0.001, o));
    // World text writes depth where it is solid, so depth-based effects treat it as in focus.
    if (c.a <= uAlphaCut) discard;
    fragColor = vec4(uLinearOut > 0.5 ? toLinear(c.rgb) : c.rgb, c.a);
}
)";

// Takes pixels with the origin at the top left and flips y for clip space: on a 1000 x 500 screen
// (0, 0) becomes (-1, 1) and (1000, 500) becomes (1, -1). The mode travels as an interpolated
// float that the fragment stage rounds, so all vertices of a shape must carry the same one. It
// also decides what aParams.y means: an outline width in aShape's units for boxes and images,
// field alpha for glyphs, or blur for shadows.
const char* const kUiVertex = R"(
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aOutline;
layout(location = 4) in vec4 aShape;    // local x, y from the centre; half width, half height
layout(location = 5) in vec4 aParams;   // radius, outline width / blur, mode, fill
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
out vec4 vOutline;
out vec4 vShape;
out vec4 vParams;
void main() {
    vUv = aUv;
    vColor = aColor;
    vOutline = aOutline;
    vShape = aShape;
    vParams = aParams;
    gl_Position = vec4(aPos.x / uScreen.x * 2.0 - 1.0, 1.0 - aPos.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";

// Modes: 0 rounded rectangle, 1 image, 2 distance-field glyph, 3 radially filled image,
// 4 soft shadow of a rounded rectangle.
const char* const kUiFragment = R"(
in vec2 vUv;
in vec4 vColor;
in vec4 vOutline;
in vec4 vShape;
in vec4 vParams;
out vec4 fragColor;
uniform sampler2D uTex;
float boxDist(vec2 p, vec2 half_, float r) {
    vec2 q = abs(p) - (half_ - r);
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
}
void main() {
    int mode = int(vParams.z + 0.5);
    vec4 c = vColor;
    if (mode == 2) {
        float d = texture(uTex, vUv).a;
        float s = max(fwidth(d), 1e-4) * 0.75;
        float fill = smoothstep(0.5 - s, 0.5 + s, d);
        float o = vParams.y;
        float outer = smoothstep(0.5 - o - s, 0.5 - o + s, d);
        vec4 oc = vOutline;
        c = mix(vec4(oc.rgb, oc.a * outer * step(0.001, o)), vColor, fill);
        c.a = max(fill * vColor.a, outer * oc.a * step(0.001, o));
    } else if (mode == 4) {
        float d = boxDist(vShape.xy, vShape.zw, vParams.x);
        c.a *= 1.0 - smoothstep(-vParams.y, vParams.y, d);
    } else {
        if (mode == 1 || mode == 3) c *= texture(uTex, vUv);
        if (mode == 3) {
            float a = atan(vShape.x, -vShape.y) / 6.2831853 + 0.5;
            if (a > vParams.w) discard;
        }
        float r = min(vParams.x, min(vShape.z, vShape.w));
        if (r > 0.0 || vParams.y > 0.0) {
            float d = boxDist(vShape.xy, vShape.zw, r);
            float aa = max(fwidth(d), 0.5);
            float inside = 1.0 - smoothstep(-aa, aa, d);
            if (vParams.y > 0.0) {
                float inner = 1.0 - smoothstep(-aa, aa, d + vParams.y);
                c = mix(vOutline, c, inner);
            }
            c.a *= inside;
        }
    }
    if (c.a <= 0.002) discard;
    fragColor = c;
}
)";

}  // namespace engine::gl
