// SPDX-License-Identifier: MIT
#include "effects/image/effect_shaders.h"

#include <string>

#include "engine/render/shader_library.h"

namespace effects {

namespace {

// Holds the GLSL of the image effects and registers it as three named shaders. Each bloom and
// depth of field pass is a shared block of uniforms and helpers followed by its own `main`; fog is
// one self-contained pass. The effects select passes by number, so the order of the lists must
// match their pass constants. In this block, `prefilter` scales a colour by the part of its
// brightness that passes the threshold: with the filter (1, 0.5, 1, 0.5), brightness 1 contributes
// 0.125, and from 1.5 upwards the curve meets plain brightness minus 1.
const char* const kBloomCommon = R"(
uniform sampler2D _MainTex;
uniform vec4 _MainTex_TexelSize;
uniform sampler2D _SourceTex;
uniform vec4 _Filter;
uniform float _Intensity;
vec3 prefilter(vec3 c) {
    float brightness = max(c.r, max(c.g, c.b));
    float soft = brightness - _Filter.y;
    soft = clamp(soft, 0.0, _Filter.z);
    soft = soft * soft * _Filter.w;
    float contribution = max(soft, brightness - _Filter.x);
    contribution /= max(brightness, 0.00001);
    return c * contribution;
}
vec3 sampleBox(vec2 uv, float delta) {
    vec4 o = _MainTex_TexelSize.xyxy * vec4(-delta, -delta, delta, delta);
    vec3 s = texture(_MainTex, uv + o.xy).rgb + texture(_MainTex, uv + o.zy).rgb +
             texture(_MainTex, uv + o.xw).rgb + texture(_MainTex, uv + o.zw).rgb;
    return s * 0.25;
}
)";

// `weigh` lowers the share of very bright samples, so that one hot pixel does not dominate an
// average and flicker: brightness 0 weighs 1, brightness 9 weighs 0.1. `linearEyeDepth` turns the
// stored depth into distance along the view axis, the unit the focus settings use.
const char* const kDofCommon = R"(
uniform sampler2D _MainTex;
uniform vec4 _MainTex_TexelSize;
uniform sampler2D _CameraDepthTexture;
uniform vec4 _ZBufferParams;
uniform sampler2D _CoCTex;
uniform sampler2D _DoFTex;
uniform float _BokehRadius;
uniform float _FocusDistance;
uniform float _FocusRange;
float linearEyeDepth(float d) { return 1.0 / (_ZBufferParams.z * d + _ZBufferParams.w); }
float weigh(vec3 c) { return 1.0 / (1.0 + max(max(c.r, c.g), c.b)); }
)";

// The std::string conversion is needed because two C strings cannot be added with +.
std::string join(const char* common, const char* body) {
    return std::string(common) + body;
}

}  // namespace

void registerEffectShaders() {
    auto& lib = engine::ShaderLibrary::instance();
    // One name stands for all three shaders, since they are added together below; this lets each
    // effect call the function when it creates its material.
    if (lib.find("Hidden/Bloom")) return;

    // Downward passes sample one texel away from the centre and upward ones half a texel, a
    // tighter box for the larger target. BoxUp draws onto a level that still holds its own
    // downsampled image, which has to be added to and not replaced for the narrow and wide glows
    // to sum.
    lib.add(
        "Hidden/Bloom",
        {
            {"BoxDownPrefilter",
             join(kBloomCommon, "void main() { fragColor = vec4(prefilter(sampleBox(vUv, 1.0)), 1.0); }")},
            {"BoxDown", join(kBloomCommon, "void main() { fragColor = vec4(sampleBox(vUv, 1.0), 1.0); }")},
            {"BoxUp", join(kBloomCommon, "void main() { fragColor = vec4(sampleBox(vUv, 0.5), 1.0); }"),
             true},
            {"ApplyBloom", join(kBloomCommon, R"(void main() {
    vec4 c = texture(_SourceTex, vUv);
    c.rgb += _Intensity * sampleBox(vUv, 0.5);
    fragColor = c;
})")},
            {"DebugBloom",
             join(kBloomCommon, "void main() { fragColor = vec4(_Intensity * sampleBox(vUv, 0.5), 1.0); }")},
        });

    // The circle is negative in front of the focus and positive behind it: with focus 10, range 3
    // and radius 4, depth 11.5 gives 2 and depth 7 gives -4. PreFilter keeps the value of largest
    // size among four, sign included. Bokeh limits background samples by the centre pixel's own
    // circle, so a blurred backdrop does not smear over sharp pixels, while foreground samples may
    // spread over them. Its alpha carries the foreground share, which Combine joins with the local
    // blur as a + b - ab: 0.5 and 0.5 give 0.75.
    lib.add("Hidden/DepthOfField", {
                                       {"CircleOfConfusion", join(kDofCommon, R"(void main() {
    float depth = linearEyeDepth(texture(_CameraDepthTexture, vUv).r);
    float coc = (depth - _FocusDistance) / _FocusRange;
    coc = clamp(coc, -1.0, 1.0) * _BokehRadius;
    fragColor = vec4(coc, 0.0, 0.0, 1.0);
})")},
                                       {"PreFilter", join(kDofCommon, R"(void main() {
    vec4 o = _MainTex_TexelSize.xyxy * vec4(-0.5, -0.5, 0.5, 0.5);
    vec3 s0 = texture(_MainTex, vUv + o.xy).rgb, s1 = texture(_MainTex, vUv + o.zy).rgb;
    vec3 s2 = texture(_MainTex, vUv + o.xw).rgb, s3 = texture(_MainTex, vUv + o.zw).rgb;
    float w0 = weigh(s0), w1 = weigh(s1), w2 = weigh(s2), w3 = weigh(s3);
    vec3 color = (s0 * w0 + s1 * w1 + s2 * w2 + s3 * w3) / max(w0 + w1 + w2 + w3, 0.00001);
    float c0 = texture(_CoCTex, vUv + o.xy).r, c1 = texture(_CoCTex, vUv + o.zy).r;
    float c2 = texture(_CoCTex, vUv + o.xw).r, c3 = texture(_CoCTex, vUv + o.zw).r;
    float cocMin = min(min(min(c0, c1), c2), c3), cocMax = max(max(max(c0, c1), c2), c3);
    float coc = cocMax >= -cocMin ? cocMax : cocMin;
    fragColor = vec4(color, coc);
})")},
                                       {"Bokeh", join(kDofCommon, R"(
// Two rings of taps around the centre (1 + 5 + 10) on a unit disc.
const int kCount = 16;
void main() {
    vec2 kernel[16] = vec2[16](vec2(0.000000, 0.000000), vec2(0.545455, 0.000000), vec2(0.168555, 0.518758), vec2(-0.441282, 0.320610), vec2(-0.441282, -0.320610), vec2(0.168555, -0.518758), vec2(1.000000, 0.000000), vec2(0.809017, 0.587785), vec2(0.309017, 0.951057), vec2(-0.309017, 0.951057), vec2(-0.809017, 0.587785), vec2(-1.000000, 0.000000), vec2(-0.809017, -0.587785), vec2(-0.309017, -0.951057), vec2(0.309017, -0.951057), vec2(0.809017, -0.587785));
    float coc = texture(_MainTex, vUv).a;
    vec3 bgColor = vec3(0.0), fgColor = vec3(0.0);
    float bgWeight = 0.0, fgWeight = 0.0;
    for (int k = 0; k < kCount; k++) {
        vec2 o = kernel[k] * _BokehRadius;
        float radius = length(o);
        o *= _MainTex_TexelSize.xy;
        vec4 s = texture(_MainTex, vUv + o);
        float bgw = clamp((max(0.0, min(s.a, coc)) - radius + 2.0) / 2.0, 0.0, 1.0);
        bgColor += s.rgb * bgw;
        bgWeight += bgw;
        float fgw = clamp((-s.a - radius + 2.0) / 2.0, 0.0, 1.0);
        fgColor += s.rgb * fgw;
        fgWeight += fgw;
    }
    bgColor *= 1.0 / (bgWeight + (bgWeight == 0.0 ? 1.0 : 0.0));
    fgColor *= 1.0 / (fgWeight + (fgWeight == 0.0 ? 1.0 : 0.0));
    float bgfg = min(1.0, fgWeight * 3.14159265 / float(kCount));
    fragColor = vec4(mix(bgColor, fgColor, bgfg), bgfg);
})")},
                                       {"PostFilter", join(kDofCommon, R"(void main() {
    vec4 o = _MainTex_TexelSize.xyxy * vec4(-0.5, -0.5, 0.5, 0.5);
    vec4 s = texture(_MainTex, vUv + o.xy) + texture(_MainTex, vUv + o.zy) + texture(_MainTex, vUv + o.xw) + texture(_MainTex, vUv + o.zw);
    fragColor = s * 0.25;
})")},
                                       {"Combine", join(kDofCommon, R"(void main() {
    vec4 source = texture(_MainTex, vUv);
    float coc = texture(_CoCTex, vUv).r;
    vec4 dof = texture(_DoFTex, vUv);
    float dofStrength = smoothstep(0.1, 1.0, abs(coc));
    vec3 color = mix(source.rgb, dof.rgb, dofStrength + dof.a - dofStrength * dof.a);
    fragColor = vec4(color, source.a);
})")},
                                   });

    // Pixels at the far limit of the depth buffer return early, which keeps the sky unfogged.
    // Elsewhere the distance is measured along the pixel's ray, not straight ahead, so turning the
    // camera does not change an object's fog. At density 0.015, 20 m keeps about 91% of the source
    // colour and 100 m about 11%. The power of 2.2 takes the fog colour from gamma to linear
    // before mixing.
    lib.add("Hidden/DeferredFog", {{"Fog", R"(
uniform sampler2D _MainTex;
uniform sampler2D _CameraDepthTexture;
uniform vec4 _ZBufferParams;
uniform vec4 _FrustumCorners[4];
uniform vec4 _FogColor;
uniform float _FogDensity;
void main() {
    vec4 source = texture(_MainTex, vUv);
    float d = texture(_CameraDepthTexture, vUv).r;
    if (d >= 0.99999) { fragColor = source; return; }
    float depth01 = 1.0 / (_ZBufferParams.x * d + _ZBufferParams.y);
    vec3 ray = mix(mix(_FrustumCorners[0].xyz, _FrustumCorners[1].xyz, vUv.x), mix(_FrustumCorners[2].xyz, _FrustumCorners[3].xyz, vUv.x), vUv.y);
    float dist = length(ray * depth01);
    float f = _FogDensity * dist;
    float keep = clamp(exp(-f * f), 0.0, 1.0);
    vec3 fog = pow(max(_FogColor.rgb, vec3(0.0)), vec3(2.2));
    fragColor = vec4(mix(fog, source.rgb, keep), source.a);
}
)"}});
}

}  // namespace effects
