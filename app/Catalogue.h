#pragma once

#include <cstdint>
#include <numbers>

#include "drawing/Vector3.h"
#include "platform/core/IndexedArray.h"

// The five regular solids, numbered 1 tetrahedron, 2 hexahedron, 3 octahedron,
// 4 dodecahedron, 5 icosahedron. Every face lists its vertices counter-clockwise
// as seen from outside its solid; slots beyond the face size hold 1.

inline constexpr int SolidCount = 5;

// Vertex numbers of one face, slots 1 to 5.
using TFace = TIndexedArray<std::uint8_t, 1, 5>;
using TPerSolid = TIndexedArray<std::uint8_t, 1, SolidCount>;

// The golden ratio and its square as the tables hold them, to eight places.
inline constexpr double Phi = 1.61803395;
inline constexpr double PhiSquared = 2.61803395;

inline constexpr TPerSolid FirstFace = {{1, 5, 11, 19, 31}};
inline constexpr TPerSolid LastFace = {{4, 10, 18, 30, 50}};
inline constexpr TPerSolid FaceSize = {{3, 4, 3, 5, 3}};
inline constexpr TPerSolid FirstVertex = {{1, 5, 13, 19, 39}};
inline constexpr TPerSolid DualOf = {{1, 3, 2, 5, 4}};

// The weight of an edge's nearer vertex for the cut points of the truncated
// figure, by face size. Each makes the cut faces regular: 2 for triangles,
// 1 + sqrt 2 for squares, phi squared for pentagons.
inline constexpr TIndexedArray<double, 3, 5> TruncRatio = {
    {2.0, 1 + std::numbers::sqrt2, PhiSquared}};

inline constexpr TVector3 Origin = {0, 0, 0};

// clang-format off
inline constexpr TIndexedArray<TVector3, 1, 50> Vertices = {{{
  // 1 tetrahedron
  {-1, -1, -1}, {-1, 1, 1}, {1, -1, 1}, {1, 1, -1},
  // 2 hexahedron
  {-1, -1, -1}, {-1, -1, 1}, {-1, 1, -1}, {-1, 1, 1},
  {1, -1, -1}, {1, -1, 1}, {1, 1, -1}, {1, 1, 1},
  // 3 octahedron
  {-1, 0, 0}, {0, -1, 0}, {0, 0, -1}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1},
  // 4 dodecahedron
  {0, -1, -PhiSquared}, {0, 1, -PhiSquared}, {0, -1, PhiSquared}, {0, 1, PhiSquared},
  {-1, -PhiSquared, 0}, {1, -PhiSquared, 0}, {-1, PhiSquared, 0}, {1, PhiSquared, 0},
  {-PhiSquared, 0, -1}, {-PhiSquared, 0, 1}, {PhiSquared, 0, -1}, {PhiSquared, 0, 1},
  {-Phi, -Phi, -Phi}, {-Phi, -Phi, Phi}, {-Phi, Phi, -Phi}, {-Phi, Phi, Phi},
  {Phi, -Phi, -Phi}, {Phi, -Phi, Phi}, {Phi, Phi, -Phi}, {Phi, Phi, Phi},
  // 5 icosahedron
  {0, -1, -Phi}, {0, 1, -Phi}, {0, -1, Phi}, {0, 1, Phi},
  {-Phi, 0, -1}, {-Phi, 0, 1}, {Phi, 0, -1}, {Phi, 0, 1},
  {-1, -Phi, 0}, {1, -Phi, 0}, {-1, Phi, 0}, {1, Phi, 0},
}}};

inline constexpr TIndexedArray<TFace, 1, 50> Faces = {{{
  // 1 tetrahedron
  {{{1, 4, 3, 1, 1}}}, {{{1, 3, 2, 1, 1}}}, {{{1, 2, 4, 1, 1}}}, {{{2, 3, 4, 1, 1}}},
  // 2 hexahedron
  {{{5, 6, 8, 7, 1}}}, {{{5, 7, 11, 9, 1}}}, {{{5, 9, 10, 6, 1}}},
  {{{12, 10, 9, 11, 1}}}, {{{12, 8, 6, 10, 1}}}, {{{12, 11, 7, 8, 1}}},
  // 3 octahedron
  {{{13, 15, 14, 1, 1}}}, {{{13, 17, 15, 1, 1}}}, {{{13, 18, 17, 1, 1}}}, {{{13, 14, 18, 1, 1}}},
  {{{16, 14, 15, 1, 1}}}, {{{16, 15, 17, 1, 1}}}, {{{16, 17, 18, 1, 1}}}, {{{16, 18, 14, 1, 1}}},
  // 4 dodecahedron
  {{{19, 20, 37, 29, 35}}}, {{{20, 19, 31, 27, 33}}}, {{{21, 22, 34, 28, 32}}},
  {{{22, 21, 36, 30, 38}}}, {{{23, 24, 36, 21, 32}}}, {{{24, 23, 31, 19, 35}}},
  {{{25, 26, 37, 20, 33}}}, {{{26, 25, 34, 22, 38}}}, {{{27, 28, 34, 25, 33}}},
  {{{28, 27, 31, 23, 32}}}, {{{29, 30, 36, 24, 35}}}, {{{30, 29, 37, 26, 38}}},
  // 5 icosahedron
  {{{39, 40, 45, 1, 1}}}, {{{40, 39, 43, 1, 1}}}, {{{41, 42, 44, 1, 1}}}, {{{42, 41, 46, 1, 1}}},
  {{{43, 44, 49, 1, 1}}}, {{{44, 43, 47, 1, 1}}}, {{{45, 46, 48, 1, 1}}}, {{{46, 45, 50, 1, 1}}},
  {{{47, 48, 41, 1, 1}}}, {{{48, 47, 39, 1, 1}}}, {{{49, 50, 40, 1, 1}}}, {{{50, 49, 42, 1, 1}}},
  {{{39, 45, 48, 1, 1}}}, {{{39, 47, 43, 1, 1}}}, {{{40, 43, 49, 1, 1}}}, {{{40, 50, 45, 1, 1}}},
  {{{41, 44, 47, 1, 1}}}, {{{41, 48, 46, 1, 1}}}, {{{42, 46, 50, 1, 1}}}, {{{42, 49, 44, 1, 1}}},
}}};
// clang-format on

// The last vertex row of a solid: the row before the next solid's first.
inline constexpr int LastVertex(int solid) {
  return solid < SolidCount ? FirstVertex[solid + 1] - 1 : Vertices.High;
}
