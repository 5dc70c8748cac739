#version 300 es
precision highp float;
uniform sampler2D picture;
// Where the picture's first pixel lands in the framebuffer drawn into.
uniform vec2 corner;
out vec4 result;

// Transparency counts as brightness, so that a model drawn over nothing gets soft edges too.
float luma(vec4 c) { return dot(c.rgb, vec3(0.299, 0.587, 0.114)) + 1.0 - c.a; }

// Where the brightness steps sharply, blends each pixel with two taps along the edge, so stair steps soften while
// flat areas and gentle gradients come through unchanged.
void main() {
    ivec2 at = ivec2(gl_FragCoord.xy - corner), last = textureSize(picture, 0) - 1;
    vec4 middle = texelFetch(picture, at, 0);
    float up = luma(texelFetch(picture, min(at + ivec2(0, 1), last), 0));
    float down = luma(texelFetch(picture, max(at - ivec2(0, 1), 0), 0));
    float right = luma(texelFetch(picture, min(at + ivec2(1, 0), last), 0));
    float left = luma(texelFetch(picture, max(at - ivec2(1, 0), 0), 0));
    float here = luma(middle);
    float contrast = max(here, max(max(up, down), max(left, right))) - min(here, min(min(up, down), min(left, right)));
    float strength = clamp(contrast * 4.0 - 0.2, 0.0, 1.0);

    vec2 along = vec2(down - up, right - left);
    along /= min(abs(along.x), abs(along.y)) + max((up + down + left + right) * 0.03, 0.01);
    vec2 texel = 1.0 / vec2(last + 1);
    vec2 step = clamp(along, -2.0, 2.0) * texel * 0.25;
    vec2 uv = (vec2(at) + 0.5) * texel;
    vec4 blended = 0.5 * (texture(picture, uv - step) + texture(picture, uv + step));
    result = mix(middle, blended, strength);
}
