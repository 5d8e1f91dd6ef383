/*
 * Returns the single AppState, which is created on the first call.
 */
#include "scene/AppState.h"

AppState& App() {
  static AppState state;
  return state;
}
