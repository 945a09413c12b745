// The title photograph: an orange serpent rearing up on a speckled carpet.
//
// Rendered once and committed as photograph.png; see README.md.
// The camera is orthographic so that every place below can be written in
// picture pixels: F(dx, dy, h) is the floor-side point seen at pixel (dx, dy)
// that lies h above the carpet, U(dx, dy, zz) the one at depth zz.
#version 3.7;
global_settings { assumed_gamma 1.0 ambient_light srgb <1.0, 0.51, 0.475> }

#declare A = radians(33);                  // the camera looks down by this much
#macro F(X, Y, H) <X - 107, H, ((80.5 - Y) - H * cos(A)) / sin(A)> #end
// Carries view space (picture column, picture row, depth along the line of
// sight) into the scene.
#macro ViewToScene()
  matrix <1, 0, 0,  0, -cos(A), -sin(A),  0, -sin(A), cos(A),  -107, 80.5 * cos(A), 80.5 * sin(A)>
#end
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
  <-260, 2300, 190>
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
  // Two grains, one a little warmer and one a little cooler, so that the
  // carpet's tones vary in hue as well as in lightness.
  #local Grain = pigment { average pigment_map {
    [1 bozo scale 1.3 color_map { [0 srgb Mid] [1 srgb Light] }]
    [1 granite scale 2.2 color_map { [0 srgb Mid * <1.07, 0.96, 0.90>] [0.5 srgb Light * <0.97, 1.0, 1.02>] [1 srgb Mid * <0.92, 1.0, 1.12>] }]
  } }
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
    finish { diffuse 0.9 ambient 0.055 }
  }
}

// A flag just above the carpet for the shadow under the chin, and one pale
// speck of carpet inside the loop.
sphere { 0, 1 scale <7.5, 0.3, 3.2 / sin(A)> translate F(51, 72.5, 1.2) no_image no_reflection pigment { rgb 0 } }
sphere { 0, 1.6 scale <1, 0.2, 1 / sin(A)> translate F(130.5, 100.5, 0)
  pigment { srgb <1.0, 0.93, 0.88> } finish { diffuse 0.9 ambient 0.02 } }

// Dark blotches in the two bottom corners.
#macro Blotch(X, Y, R, C)
  sphere { 0, R scale <1, 0.1, 1 / sin(A)> translate F(X, Y, 0) pigment { srgb C } finish { diffuse 0.9 ambient 0.07 } }
#end
Blotch(1.5, 159.5, 3.2, <0.42, 0.30, 0.17>)
Blotch(212, 159.5, 3.0, <0.52, 0.37, 0.24>)

// ---- serpent ---------------------------------------------------------------
light_group {
  light_source { <700, 160, -400> rgb <1.0, 0.55, 0.30> * 0.45 shadowless }
  light_source { <120, 300, -700> rgb <1.0, 0.80, 0.72> * 0.14 shadowless }

#declare Skin = texture {
  pigment { srgb <0.93, 0.51, 0.19> }
  normal { crackle 0.45 scale <3.5, 2.2, 3.5> }
  finish { diffuse 0.78 ambient 0.21 specular 0.4 roughness 0.12 }
}
#declare BodyR = 11;

// The long arc: from off the right edge, up behind the caption, across the
// top behind the hat and down the left of it, ending hidden behind the head.
sphere_sweep {
  cubic_spline 12,
  F(250, 85, BodyR), BodyR,
  F(222, 72.5, BodyR), BodyR,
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
  F(70, 60, 12), 12,
  F(96, 59.5, 12.5), 12,
  F(128, 59, 14), 12.6,
  F(156, 68, 14), 12.6,
  F(166, 90, 14), 12.6,
  F(160, 116, 14), 12.6,
  F(140, 132, 14), 12.6,
  F(112, 138, 14), 12.6,
  F(94, 143.5, 13), 12,
  U(91, 138, -141), 10.5,
  U(90, 118, -150), 10.5
  texture { Skin }
}

// Hood and neck: one smooth sheet seen from in front. Its outline is given
// row by row in picture pixels: centre C and half-width W across, thickness T
// toward the camera, and the depth D0 of its middle, leaning back at the top
// and standing upright where the neck meets the carpet.
#declare HoodC = spline { natural_spline
  38, <71, 0, 0>, 45, <74.5, 0, 0>, 52, <78.5, 0, 0>, 60, <82, 0, 0>, 70, <84, 0, 0>, 90, <84.5, 0, 0>,
  110, <85, 0, 0>, 125, <88, 0, 0>, 140, <90.5, 0, 0>, 160, <93, 0, 0> }
#declare HoodW = spline { natural_spline
  38.5, <0.01, 0, 0>, 39.5, <6, 0, 0>, 41, <10, 0, 0>, 44, <16.5, 0, 0>, 48, <21.5, 0, 0>, 54, <25.3, 0, 0>,
  62, <27.2, 0, 0>, 72, <27.4, 0, 0>, 84, <26.1, 0, 0>, 95, <23.2, 0, 0>, 105, <19.8, 0, 0>,
  115, <15.8, 0, 0>, 125, <12.4, 0, 0>, 135, <10.6, 0, 0>, 145, <10.3, 0, 0>, 160, <11.5, 0, 0> }
#declare HoodT = spline { natural_spline
  38.5, <0.01, 0, 0>, 39.5, <2, 0, 0>, 41.5, <3.5, 0, 0>, 45, <4.5, 0, 0>, 60, <5.5, 0, 0>, 95, <6, 0, 0>,
  112, <7.5, 0, 0>, 125, <9.5, 0, 0>, 140, <10.5, 0, 0>, 160, <11.5, 0, 0> }
#declare HoodD = spline { natural_spline
  38, <-178, 0, 0>, 70, <-171, 0, 0>, 100, <-164, 0, 0>, 125, <-148, 0, 0>, 150, <-131, 0, 0>, 165, <-121, 0, 0> }
// The sheet as a mesh: rings of the elliptic cross-section, row by row.
#declare RowStep = 0.5;
#declare RowFirst = 38.5;
#declare Rows = 250;                       // to row 163
#declare Around = 48;
#macro HoodPoint(Y, K)
  #local Th = 2 * pi * K / Around;
  <HoodC(Y).x + HoodW(Y).x * cos(Th), Y, HoodD(Y).x + HoodT(Y).x * sin(Th)>
#end
#declare HoodMesh = mesh2 {
  vertex_vectors { Rows * Around
    #for (R, 0, Rows - 1) #for (K, 0, Around - 1) HoodPoint(RowFirst + R * RowStep, K), #end #end
  }
  normal_vectors { Rows * Around
    #for (R, 0, Rows - 1) #for (K, 0, Around - 1)
      #local Yr = RowFirst + R * RowStep;
      #local Along = HoodPoint(Yr + 0.25, K) - HoodPoint(max(Yr - 0.25, RowFirst), K);
      #local Round = HoodPoint(Yr, K + 0.5) - HoodPoint(Yr, K - 0.5);
      vnormalize(vcross(Round, Along)),
    #end #end
  }
  face_indices { (Rows - 1) * Around * 2
    #for (R, 0, Rows - 2) #for (K, 0, Around - 1)
      #local K1 = mod(K + 1, Around);
      <R * Around + K, R * Around + K1, (R + 1) * Around + K>,
      <R * Around + K1, (R + 1) * Around + K1, (R + 1) * Around + K>,
    #end #end
  }
}
// Belly scales: faint horizontal plates about 5 pixels apart.
#declare FC = function { spline { HoodC } }
#declare FW = function { spline { HoodW } }
#declare Scutes = function(Row) { 0.5 + 0.5 * sin(2 * pi * Row / 5) }
// Built in view space (x: picture column, y: picture row, z: depth along the
// line of sight), then carried into the scene.
object {
  HoodMesh
  texture {
    // Brighter along the middle and at the pale top rim, deeper toward the
    // sides and downward into the neck.
    pigment {
      function {
        0.70 - 0.15 * min(max((y - 60) / 80, 0), 1)
        + 0.10 * (1 - pow(min(abs((x - FC(y).x) / max(FW(y).x, 2)), 1), 2))
        + 0.12 * pow(max((x - FC(y).x) / max(FW(y).x, 2), 0), 3)
        + 0.34 * min(max((52 - y) / 10, 0), 1)
      }
      color_map {
        [0.30 srgb <0.46, 0.19, 0.10>]
        [0.46 srgb <0.66, 0.29, 0.17>]
        [0.62 srgb <0.78, 0.34, 0.22>]
        [0.72 srgb <0.86, 0.44, 0.26>]
        [0.84 srgb <0.95, 0.66, 0.38>]
        [0.96 srgb <0.99, 0.82, 0.52>]
      }
    }
    normal { function { Scutes(y) } 0.2 }
    finish { diffuse 0.95 ambient 0.12 }
  }
  texture {
    pigment {
      function { Scutes(y) }
      color_map { [0 srgbt <0.60, 0.25, 0.14, 0.80>] [0.45 srgbt <1, 1, 1, 1>] [1 srgbt <1, 1, 1, 1>] }
    }
    finish { diffuse 0.95 ambient 0.12 }
  }
  texture {
    // The pale rim along the hood's top, behind the head.
    pigment {
      function { min(max((51 - y) / 7, 0), 1) }
      color_map { [0 srgbt <1, 1, 1, 1>] [0.6 srgbt <0.98, 0.86, 0.58, 0.3>] [1 srgbt <0.98, 0.91, 0.65, 0.05>] }
    }
    finish { diffuse 0.5 ambient 0.72 }
  }
  texture {
    // The warm light from the right catches the hood's right edge.
    pigment {
      function { min(max(((x - FC(y).x) / max(FW(y).x, 2) - 0.45) / 0.5, 0), 1) * min(max((y - 50) / 8, 0), 1) * min(max((118 - y) / 12, 0), 1) }
      color_map { [0 srgbt <1, 1, 1, 1>] [0.5 srgbt <0.96, 0.60, 0.32, 0.45>] [1 srgbt <0.97, 0.62, 0.33, 0.1>] }
    }
    finish { diffuse 0.6 ambient 0.45 }
  }
  ViewToScene()
  no_shadow
}

// The picture row that a scene point is seen at.
#declare PicY = function(y, z) { 80.5 - y * cos(A) - z * sin(A) }

// Head: a blunt wedge turned left, snout tip at about (29, 57), made of a
// rounded skull behind the eye and a narrower snout.
#declare HeadZ = -170;
#declare HeadSkin = texture {
  pigment {
    function { PicY(y, z) / 160 }
    color_map {
      [0.3310 srgb <1.00, 0.90, 0.70>]
      [0.3500 srgb <0.99, 0.80, 0.52>]
      [0.3750 srgb <0.97, 0.70, 0.38>]
      [0.4000 srgb <0.92, 0.58, 0.30>]
      [0.4200 srgb <0.76, 0.36, 0.20>]
      [0.4400 srgb <0.60, 0.25, 0.15>]
    }
  }
  normal { granite 0.06 scale 3 }
  finish { diffuse 0.8 ambient 0.26 specular 0.5 roughness 0.03 }
}
// The brim's shade across the top of the head, right of the snout.
#declare BrimShade = texture {
  pigment {
    function { min(max((55.5 - PicY(y, z)) / 2.5, 0), 1) * min(max((x + 107 - 43) / 4, 0), 1) }
    color_map { [0 srgbt <1, 1, 1, 1>] [0.5 srgbt <0.45, 0.17, 0.09, 0.4>] [1 srgbt <0.30, 0.09, 0.07, 0.05>] }
  }
  finish { diffuse 0.6 ambient 0.1 }
}
// The mouth: a thin dark line from the snout's tip back under the eye, and
// a nostril near the tip.
#declare Mouth = texture {
  pigment {
    function {
      max(
        max(0, 1 - abs(PicY(y, z) - (60 + (x + 107 - 30) * 0.2)) / 0.9) * (x + 107 > 30.5) * (x + 107 < 47),
        max(0, 1 - sqrt(pow(x + 107 - 32.5, 2) + pow(PicY(y, z) - 56, 2)) / 1.0))
    }
    color_map { [0 srgbt <1, 1, 1, 1>] [0.4 srgbt <0.45, 0.16, 0.10, 0.5>] [1 srgbt <0.32, 0.09, 0.07, 0>] }
  }
  finish { diffuse 0.6 ambient 0.1 }
}
// A darker rim where the head turns away, so it stands off the arc behind.
#declare HeadRim = texture {
  pigment { aoi color_map { [0.50 srgbt <0.55, 0.20, 0.10, 0.0>] [0.60 srgbt <0.62, 0.25, 0.12, 0.5>] [0.70 srgbt <1, 1, 1, 1>] [1 srgbt <1, 1, 1, 1>] } }
  finish { diffuse 0.7 ambient 0.12 }
}
#declare BlobR = 1 / 0.607;               // a lone component's surface at 0.607 of its radius
#macro Part(X, Y, ZZ, HX, HY, HZ, S)
  sphere { 0, BlobR, S scale <HX, HY, HZ> translate U(X, Y, ZZ) }
#end
blob {
  threshold 0.4
  Part(48, 58.5, HeadZ, 9.5, 11.5, 9, 1)        // skull, behind the eye
  Part(39.5, 57.5, HeadZ - 3, 9.5, 5.2, 7.5, 1) // snout, flat on top and tapering
  Part(31, 57.5, HeadZ - 5, 3.2, 3.0, 4, 0.8)   // its blunt tip
  Part(45, 65.5, HeadZ - 1, 9.5, 4.6, 7, 0.7)   // the jaw under it
  texture { HeadSkin } texture { Mouth } texture { BrimShade } texture { HeadRim }
}

// Eye: a round dark maroon core in a brown ring.
sphere { 0, 3.4 scale <1, 1.2, 0.6> translate U(50.5, 57.5, HeadZ - 10.5) pigment { srgb <0.55, 0.25, 0.06> } finish { ambient 0.25 diffuse 0.6 specular 0.2 } }
sphere { 0, 2.1 scale <1, 1.2, 0.6> translate U(50.5, 57.5, HeadZ - 11.6) pigment { srgb <0.42, 0.14, 0.17> } finish { ambient 0.35 diffuse 0.4 specular 0.6 roughness 0.02 } }

// Top hat on the back of the head.
#declare HatBase = U(50.5, 43, HeadZ);
#declare HatBlack = texture {
  pigment { srgb <0.19, 0.17, 0.27> }
  finish { diffuse 0.7 ambient 0.16 specular 0.5 roughness 0.02 }
}
union {
  cone { HatBase, 12.4, HatBase + y * 25.5, 10.2 texture { HatBlack } }
  cylinder { HatBase + y * 25.3, HatBase + y * 25.5, 10.2
    texture { pigment { srgb <0.36, 0.34, 0.41> } finish { diffuse 0.7 ambient 0.12 } } }
  torus { 10.0, 0.45 translate HatBase + y * 25.3
    texture { pigment { srgb <0.78, 0.78, 0.82> } finish { diffuse 0.6 ambient 0.15 specular 0.8 } } }
  cone { HatBase + y * 3.2, 12.6, HatBase + y * 7.8, 12.0
    texture { pigment { srgb <0.62, 0.12, 0.12> } finish { diffuse 0.8 ambient 0.1 specular 0.4 roughness 0.03 } } }
  cylinder { HatBase + <1.5, -0.6, 0>, HatBase + <1.5, 1.0, 0>, 16.3 texture { HatBlack } }
  no_shadow
}
  global_lights on
}
