// SPDX-FileCopyrightText: 2026 Orvenal Technology Services
// SPDX-License-Identifier: GPL-3.0-or-later
// One die on a pale backdrop, lit like a small product photograph.
// Render with +W/+H and Declare=Faces=N (4, 6, 8, 10, 12 or 20).
#version 3.7;
#include "colors.inc"
#include "transforms.inc"

#ifndef (Faces) #declare Faces = 20; #end
global_settings { assumed_gamma 1.0 max_trace_level 8 }

#declare NumberFont = "/usr/share/fonts/truetype/liberation/LiberationSerif-Bold.ttf";
#declare Phi = (1 + sqrt(5)) / 2;

// Body colours by kind of die, and the ink of the numbers.
#switch (Faces)
  #case (4)  #declare Body = rgb <0.10, 0.45, 0.16>; #break
  #case (6)  #declare Body = rgb <0.62, 0.05, 0.04>; #break
  #case (8)  #declare Body = rgb <0.06, 0.18, 0.55>; #break
  #case (10) #declare Body = rgb <0.38, 0.08, 0.48>; #break
  #case (12) #declare Body = rgb <0.85, 0.38, 0.03>; #break
  #else      #declare Body = rgb <0.05, 0.32, 0.36>;
#end
#declare DieTexture = texture {
  pigment { Body }
  finish { ambient 0 diffuse 0.75 specular 0.55 roughness 0.012 reflection { 0.03, 0.10 fresnel on } }
}
#declare InkTexture = texture {
  pigment { rgb <0.95, 0.94, 0.88> }
  finish { ambient 0 diffuse 0.9 specular 0.1 }
}

// Face normals: a solid is the intersection of the half-spaces n.x <= 1, so each face touches
// the unit sphere at its normal. Centrally symmetric solids list a face and then its opposite,
// so that opposite numbers sum to Faces + 1 (Faces - 1 on the ten-sided die, numbered 0..9).
#declare Normals = array[20];
#declare N = 0;
#macro AddPair(V) #declare Normals[N] = vnormalize(V); #declare Normals[N+1] = -vnormalize(V); #declare N = N + 2; #end
#macro AddOne(V) #declare Normals[N] = vnormalize(V); #declare N = N + 1; #end

#switch (Faces)
  #case (4)
    // Resting on a face, a corner up.
    AddOne(-y)
    #for (K, 0, 2)
      #declare A = radians(120 * K);
      AddOne(<cos(A) * sqrt(8) / 3, 1 / 3, sin(A) * sqrt(8) / 3>)
    #end
  #break
  #case (6)
    AddPair(x) AddPair(y) AddPair(z)
  #break
  #case (8)
    AddPair(<1, 1, 1>) AddPair(<1, 1, -1>) AddPair(<1, -1, 1>) AddPair(<-1, 1, 1>)
  #break
  #case (10)
    #declare Tilt = radians(36);
    #for (K, 0, 4)
      #declare A = radians(72 * K);
      AddPair(<cos(Tilt) * cos(A), sin(Tilt), cos(Tilt) * sin(A)>)
    #end
  #break
  #case (12)
    AddPair(<0, 1, Phi>) AddPair(<0, 1, -Phi>) AddPair(<1, Phi, 0>) AddPair(<1, -Phi, 0>)
    AddPair(<Phi, 0, 1>) AddPair(<-Phi, 0, 1>)
  #break
  #else
    AddPair(<1, 1, 1>) AddPair(<1, 1, -1>) AddPair(<1, -1, 1>) AddPair(<-1, 1, 1>)
    AddPair(<0, 1 / Phi, Phi>) AddPair(<0, 1 / Phi, -Phi>) AddPair(<1 / Phi, Phi, 0>)
    AddPair(<1 / Phi, -Phi, 0>) AddPair(<Phi, 0, 1 / Phi>) AddPair(<-Phi, 0, 1 / Phi>)
#end

// The distance from the centre to the vertices, to round them off with a sphere.
#switch (Faces)
  #case (4)  #declare Corner = 2.75; #break
  #case (6)  #declare Corner = 1.52; #break
  #case (8)  #declare Corner = 1.45; #break
  #case (10) #declare Corner = 1.62; #break
  #case (12) #declare Corner = 1.22; #break
  #else      #declare Corner = 1.19;
#end

#declare Solid = intersection {
  #for (I, 0, N - 1) plane { Normals[I], 1 } #end
  sphere { 0, Corner }
}

// The frame of face I: text drawn in the xy plane and facing -z lands on the face, upright
// towards Up where that lies in the face, and sunk a little into the body.
#macro OnFace(Normal, Up, Depth)
  #local U0 = Up - vdot(Up, Normal) * Normal;
  #if (vlength(U0) < 0.001) #local U0 = z - vdot(z, Normal) * Normal; #end
  #local U = vnormalize(U0);
  #local R = vcross(U, -Normal);
  #local At = Normal * (1 - Depth);
  transform { matrix <R.x, R.y, R.z, U.x, U.y, U.z, -Normal.x, -Normal.y, -Normal.z, At.x, At.y, At.z> }
#end

#macro Label(Number)
  #local S = str(Number, 0, 0);
  #if (Number = 6 | Number = 9) #if (Faces > 8) #local S = concat(S, "."); #end #end
  text { ttf NumberFont S 0.3, 0 }
#end

#macro Engraving(String, Size, Normal, Up, Offset)
  #local T = text { ttf NumberFont String 0.3, 0 }
  // The glyphs reach from just outside the face to 0.05 below it: that much is cut away.
  object { T Center_Trans(T, x + y) scale <Size, Size, 1> translate Offset + z * -0.25 OnFace(Normal, Up, 0) }
#end

#declare Marks = union {
  #switch (Faces)
    #case (6)
      // Pips: the usual layouts, opposite faces adding up to seven.
      #declare Pip = sphere { 0, 0.17 };
      #declare Layout = array[6] {
        array[6] { <0, 0>, <9, 9>, <9, 9>, <9, 9>, <9, 9>, <9, 9> },
        array[6] { <-1, -1>, <1, 1>, <9, 9>, <9, 9>, <9, 9>, <9, 9> },
        array[6] { <-1, -1>, <0, 0>, <1, 1>, <9, 9>, <9, 9>, <9, 9> },
        array[6] { <-1, -1>, <1, 1>, <-1, 1>, <1, -1>, <9, 9>, <9, 9> },
        array[6] { <-1, -1>, <1, 1>, <-1, 1>, <1, -1>, <0, 0>, <9, 9> },
        array[6] { <-1, -1>, <1, 1>, <-1, 1>, <1, -1>, <-1, 0>, <1, 0> }
      }
      #declare FaceValue = array[6] { 1, 6, 2, 5, 3, 4 };
      #for (I, 0, 5)
        #declare Pips = Layout[FaceValue[I] - 1];
        #for (P, 0, 5)
          #if (Pips[P].x < 5)
            object { Pip translate <Pips[P].x * 0.5, Pips[P].y * 0.5, -0.08> OnFace(Normals[I], y + 0.3 * z, 0) }
          #end
        #end
      #end
    #break
    #case (4)
      // Three numbers a face, each read with its top towards a corner; every corner shows
      // the same number on all three of its faces.
      #declare Corners = array[4] {
        <0, 3, 0>,
        <cos(radians(180)) * sqrt(8), -1, sin(radians(180)) * sqrt(8)>,
        <cos(radians(300)) * sqrt(8), -1, sin(radians(300)) * sqrt(8)>,
        <cos(radians(60)) * sqrt(8), -1, sin(radians(60)) * sqrt(8)>
      };
      #for (F, 0, 3)
        #for (C, 0, 3)
          #declare V = Corners[C];
          #if (abs(vdot(V, Normals[F]) - 1) < 0.001)
            #declare Towards = V - Normals[F] * vdot(V, Normals[F]);
            Engraving(str(C + 1, 0, 0), 0.75, Normals[F], Towards, <0, 1.05, 0>)
          #end
        #end
      #end
    #break
    #else
      #declare Size = (Faces = 8 ? 0.95 : (Faces = 10 ? 0.7 : (Faces = 12 ? 0.62 : 0.5)));
      #for (I, 0, N - 1)
        #declare Value = (mod(I, 2) = 0 ? I / 2 + 1 : Faces - (I - 1) / 2);
        #if (Faces = 10) #declare Value = Value - 1; #declare Value = (mod(I, 2) = 0 ? I / 2 : 9 - (I - 1) / 2); #end
        #declare Up = y + 0.2 * z;
        // A kite of the ten-sided die is widest towards the waist: the number sits there.
        #declare Shift = (Faces = 10 ? <0, (Normals[I].y > 0 ? -0.22 : 0.22), 0> : <0, 0, 0>);
        #declare S = str(Value, 0, 0);
        #if ((Value = 6 | Value = 9) & Faces > 8) #declare S = concat(S, "."); #end
        Engraving(S, Size, Normals[I], Up, Shift)
      #end
  #end
  texture { InkTexture }
}

#declare Die = difference {
  object { Solid texture { DieTexture } }
  object { Marks }
}

// Turn the die so that a face with a number looks at the camera, a little askew.
object {
  Die
  #switch (Faces)
    #case (4)  translate y rotate <0, 15, 0> scale 0.62 #break
    #case (6)  rotate <-18, 28, 4> #break
    #case (8)  rotate <-8, 40, 0> #break
    #case (10) rotate <-16, 18, 0> scale 0.8 #break
    #case (12) rotate <-20, 22, 0> #break
    #else      rotate <-14, 28, 0>
  #end
  #declare Lift = (Faces = 4 ? 0 : 1.25);
  translate y * Lift
}

// Declare=Icon=1 renders the die alone on a transparent background (with +UA), filling the
// frame: the program's icon.
#ifndef (Icon)
plane { y, -0.05 texture { pigment { rgb <0.86, 0.86, 0.84> } finish { ambient 0 diffuse 0.8 } } }
sky_sphere { pigment { gradient y color_map { [0 rgb <0.93, 0.93, 0.91>] [1 rgb <0.80, 0.82, 0.84>] } } }
#end

camera {
  perspective
  location <0, 3.4, -7.2>
  look_at <0, 1.05, 0>
  #ifdef (Icon) angle 20.5 #else angle 24 #end
  right x * image_width / image_height
}
light_source { <-6, 9, -7> rgb 1.05 area_light x * 3, y * 3, 5, 5 adaptive 1 jitter circular orient }
light_source { <7, 4, -5> rgb 0.35 shadowless }
light_source { <0, 2, 8> rgb 0.25 shadowless }
