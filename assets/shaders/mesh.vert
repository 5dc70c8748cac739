#version 300 es
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 paint;
layout(location = 3) in mat3x4 placement;
layout(location = 6) in vec4 tint;
uniform mat4 viewProjection;
uniform vec3 toSun, sunLight, skyLight, groundLight;
out vec4 color;

void main() {
    vec3 facing = vec4(normal, 0.0) * placement;
    float squaredLength = dot(facing, facing);
    facing *= inversesqrt(max(squaredLength, 1e-12));
    vec3 light = mix(groundLight, skyLight, facing.y * 0.5 + 0.5) + sunLight * max(0.0, dot(facing, toSun));

    // A vertex without a normal glows in its own colour.
    color = paint * tint * vec4(squaredLength > 0.0 ? light : vec3(1.0), 1.0);
    gl_Position = viewProjection * vec4(vec4(position, 1.0) * placement, 1.0);
}
