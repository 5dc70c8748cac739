#version 300 es
precision highp float;
uniform sampler2D picture;
// Where the picture's first pixel lands in the framebuffer drawn into.
uniform vec2 corner;
out vec4 result;

// Transparency counts as twice the brightest light, so that a model drawn over nothing, white or not, gets soft edges
// too: colours are premultiplied, so none is brighter than its opacity.
float luma(vec4 c) { return dot(c.rgb, vec3(0.299, 0.587, 0.114)) + 2.0 * (1.0 - c.a); }

// Where the brightness steps sharply, blends each pixel part way with its neighbours along the edge, which spreads
// each stair step; flat areas and gentle gradients come through unchanged. Five reads a pixel, since the software
// renderer pays for every one.
void main() {
    ivec2 at = ivec2(gl_FragCoord.xy - corner), last = textureSize(picture, 0) - 1;
    vec4 middle = texelFetch(picture, at, 0);
    vec4 up = texelFetch(picture, min(at + ivec2(0, 1), last), 0);
    vec4 down = texelFetch(picture, max(at - ivec2(0, 1), 0), 0);
    vec4 right = texelFetch(picture, min(at + ivec2(1, 0), last), 0);
    vec4 left = texelFetch(picture, max(at - ivec2(1, 0), 0), 0);
    float u = luma(up), d = luma(down), r = luma(right), l = luma(left), here = luma(middle);
    float contrast = max(here, max(max(u, d), max(l, r))) - min(here, min(min(u, d), min(l, r)));
    float strength = clamp(contrast * 4.0 - 0.2, 0.0, 1.0);

    // A step between the pixels above and below means an edge that runs sideways, to be blended with the pixels
    // beside; one between left and right, an edge that runs up.
    vec2 steps = abs(vec2(d - u, r - l)) + 1e-4;
    vec4 along = (steps.x * (left + right) + steps.y * (up + down)) / (2.0 * (steps.x + steps.y));
    result = mix(middle, along, strength * 0.5);
}
