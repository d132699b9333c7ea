#pragma once

#include "platform/navigation/NavGrid.h"

class dtNavMesh;

/// Traces the open squares of one tile of `grid` into polygons, and puts them in place of that tile in `mesh`.
void RebuildNavTile(dtNavMesh& mesh, const NavGrid& grid, glm::ivec2 tile);
