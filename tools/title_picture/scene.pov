// The title photograph: an orange serpent rearing up on a speckled carpet.
//
// Rendered once and committed as photograph.png; see README.md.
// The camera is orthographic so that every place below can be written in
// picture pixels: F(dx, dy, h) is the floor-side point seen at pixel (dx, dy)
// that lies h above the carpet, U(dx, dy, zz) the one at depth zz.
#version 3.7;
global_settings { assumed_gamma 1.0 ambient_light srgb <1.0, 0.62, 0.58> }

#declare A = radians(33);                  // the camera looks down by this much
#macro F(X, Y, H) <X - 107, H, ((80.5 - Y) - H * cos(A)) / sin(A)> #end
#macro U(X, Y, ZZ) <X - 107, ((80.5 - Y) - ZZ * sin(A)) / cos(A), ZZ> #end

camera {
  orthographic
  location <0, sin(A), -cos(A)> * 800
  direction <0, -sin(A), cos(A)>
  right <214, 0, 0>
  up <0, cos(A), sin(A)> * 161
}

// Key light: high, from the left and a little behind, so the shadows fall
// down and to the right of what lies on the carpet.
light_source {
  <-210, 1700, 260>
  rgb <1.0, 0.95, 0.88> * 1.05
  area_light <70, 0, 0>, <0, 0, 70>, 7, 7
  circular orient
}
// The serpent and its hat also take a soft fill from the front and a warm
// glow from the right (see the light_group at the end); the carpet does not,
// so the shadows on it stay deep.


// ---- carpet ----------------------------------------------------------------
// Fine grain, dark flecks of a pixel or two with a few larger blotches,
// and now and then a pale speck.
#macro Carpet(Light, Mid, Dark)
  #local Grain = pigment { bozo scale 1.3 color_map { [0 srgb Mid] [1 srgb Light] } }
  #local Specks = pigment {
    crackle form <1, 0, 0> metric 2 scale 6
    pigment_map { [0.00 color srgb <0.94, 0.82, 0.69>] [0.10 Grain] [1.00 Grain] }
  }
  #local Flecks = pigment {
    crackle form <1, 0, 0> metric 2 turbulence 0.2 scale 4.5
    pigment_map { [0.00 color srgb <0.36, 0.28, 0.22>] [0.17 color srgb Dark] [0.26 Specks] [1.00 Specks] }
  }
  pigment {
    crackle form <1, 0, 0> metric 2 turbulence 0.35 scale 9
    pigment_map {
      [0.00 color srgb <0.34, 0.26, 0.21>]
      [0.14 color srgb <0.38, 0.29, 0.23>]
      [0.20 color srgb Dark]
      [0.26 Flecks]
      [1.00 Flecks]
    }
  }
#end
#declare CarpetNear = Carpet(<0.80, 0.66, 0.55>, <0.68, 0.54, 0.44>, <0.56, 0.42, 0.30>)
#declare CarpetFar  = Carpet(<0.90, 0.80, 0.72>, <0.78, 0.65, 0.56>, <0.60, 0.46, 0.34>)

plane {
  y, 0
  texture {
    // Lighter toward the far middle, darker toward the near corners.
    pigment {
      function { max(0, 1 - sqrt(x * x + (z - 150) * (z - 150)) / 340) }
      pigment_map { [0.0 CarpetNear] [1.0 CarpetFar] }
    }
    finish { diffuse 0.9 ambient 0.02 }
  }
}

// ---- serpent ---------------------------------------------------------------
light_group {
  light_source { <700, 160, -400> rgb <1.0, 0.55, 0.30> * 0.6 shadowless }
  light_source { <120, 300, -700> rgb <1.0, 0.80, 0.72> * 0.14 shadowless }

#declare Skin = texture {
  pigment { srgb <0.97, 0.53, 0.20> }
  normal { crackle 0.45 scale <3.5, 2.2, 3.5> }
  finish { diffuse 0.85 ambient 0.24 specular 0.55 roughness 0.12 }
}
#declare BodyR = 11.5;

// The long arc: from off the right edge, up behind the caption, across the
// top behind the hat and down the left of it, ending hidden behind the head.
sphere_sweep {
  cubic_spline 12,
  F(250, 88, BodyR), BodyR,
  F(222, 75, BodyR), BodyR,
  F(196, 58, BodyR), BodyR,
  F(172, 42, BodyR), BodyR,
  F(148, 28, BodyR), BodyR,
  F(118, 18, BodyR), BodyR,
  F(86, 16, BodyR), BodyR,
  F(56, 16, BodyR), BodyR,
  F(33, 24, BodyR), BodyR,
  F(26, 42, BodyR), BodyR,
  F(36, 58, BodyR), BodyR,
  F(50, 64, BodyR), BodyR
  texture { Skin }
}

// The D-shaped loop: from behind the hood, right, round and back left to the
// neck's foot, then up into the hood.
sphere_sweep {
  cubic_spline 11,
  F(70, 62, 12), 12,
  F(96, 62, 12.5), 12.5,
  F(128, 61, 14), 13,
  F(156, 69, 14), 13,
  F(166, 90, 14), 13,
  F(160, 116, 14), 13,
  F(140, 136, 14), 13,
  F(112, 142, 14), 13,
  F(92, 146, 14), 13,
  U(88, 128, -140), 13,
  U(86, 100, -138), 13
  texture { Skin }
}

// Hood: a broad flattened body behind and below the head, belly to the viewer.
#declare HoodZ = -146;
#declare BlobR = 1 / 0.607;               // a component's surface at 0.607 of its radius
#macro HoodPart(X, Y, HX, HY, HZ)
  sphere { 0, BlobR, 1 scale <HX, HY / cos(A), HZ> translate U(X, Y, HoodZ) }
#end
blob {
  threshold 0.4
  HoodPart(84, 66, 22, 25, 7)
  HoodPart(84, 88, 27, 20, 8)
  HoodPart(86, 111, 17, 16, 9)
  texture {
    pigment {
      gradient y
      color_map {
        [0.00 srgb <0.78, 0.32, 0.22>]
        [0.45 srgb <0.86, 0.40, 0.25>]
        [0.80 srgb <0.92, 0.45, 0.27>]
        [0.92 srgb <0.97, 0.66, 0.38>]
        [1.00 srgb <1.00, 0.84, 0.55>]
      }
      scale 102
      translate y * 40
    }
    normal { gradient y 0.35 sine_wave scale 6 / cos(A) }
    finish { diffuse 0.85 ambient 0.32 specular 0.3 roughness 0.08 }
  }
  no_shadow
}

// Head: snout to the left, in front of the hood's top.
#declare HeadZ = -170;
sphere {
  0, 1
  scale <15, 10.5, 11>
  rotate z * -6
  translate U(43, 59, HeadZ)
  texture {
    pigment { srgb <0.98, 0.70, 0.38> }
    finish { diffuse 0.85 ambient 0.14 specular 0.45 roughness 0.03 }
  }
}

// Eye: a dark maroon core in a brown ring.
sphere { 0, 3.6 scale <1, 1.25, 0.6> translate U(50.5, 57.5, HeadZ - 9) pigment { srgb <0.52, 0.21, 0.05> } finish { ambient 0.2 specular 0.2 } }
sphere { 0, 2.3 scale <1, 1.25, 0.6> translate U(50.5, 57.5, HeadZ - 10.2) pigment { srgb <0.31, 0.07, 0.09> } finish { ambient 0.2 specular 0.6 roughness 0.02 } }

// Top hat on the back of the head.
#declare HatBase = U(50.5, 43.5, HeadZ);
#declare HatBlack = texture {
  pigment { srgb <0.11, 0.08, 0.13> }
  finish { diffuse 0.7 ambient 0.1 specular 0.5 roughness 0.02 }
}
union {
  cone { HatBase, 12.4, HatBase + y * 24.5, 10.2 texture { HatBlack } }
  cylinder { HatBase + y * 24.3, HatBase + y * 24.5, 10.2
    texture { pigment { srgb <0.36, 0.34, 0.41> } finish { diffuse 0.7 ambient 0.12 } } }
  torus { 10.0, 0.45 translate HatBase + y * 24.3
    texture { pigment { srgb <0.78, 0.78, 0.82> } finish { diffuse 0.6 ambient 0.15 specular 0.8 } } }
  cone { HatBase + y * 0.8, 12.7, HatBase + y * 5.2, 12.2
    texture { pigment { srgb <0.62, 0.12, 0.12> } finish { diffuse 0.8 ambient 0.1 specular 0.4 roughness 0.03 } } }
  cylinder { HatBase + <1.5, -0.6, 0>, HatBase + <1.5, 1.0, 0>, 16.3 texture { HatBlack } }
}
  global_lights on
}
