#version 300 es
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 texturePoint;
layout(location = 2) in vec4 tint;
uniform vec2 viewSize;
out vec2 uv;
out vec4 color;

void main() {
    uv = texturePoint;
    color = tint;
    gl_Position = vec4(position / viewSize * 2.0 - 1.0, 0.0, 1.0);
}
