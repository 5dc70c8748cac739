#version 300 es
uniform vec4 top, bottom;
out vec4 color;

void main() {
    vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1);
    color = mix(bottom, top, corner.y);
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
