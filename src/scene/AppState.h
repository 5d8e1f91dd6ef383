// The state the whole program shares, in one object that start-up fills: the current
// document and the store of the pictures placed in designs. The desktop program sets
// the document at start; the command-line tool and the tests work on documents of
// their own and use the picture store alone. The shape and style libraries stand in
// the room above (library/Libraries.h).
#pragma once

#include "raster/BitmapMan.h"

class LxScene;

class AppState {
 public:
  LxScene* gscene = nullptr;  // the current document
  BitmapMan bitman;           // every picture of the designs in memory, process-wide
};

// The program's one application state.
AppState& App();
