/*
 * Loads the icon package into an instance this file keeps, and looks icons up in it; a missing
 * package or icon is reported through CHECKED_T.
 */
#include "ui/UiContext.h"

#include <memory>

#include "frame/CallTrace.h"
#include "library/ResMan.h"

namespace ui {

ResMan* UiContext::resman = nullptr;

namespace {
std::unique_ptr<ResMan> g_owned;
}

bool UiContext::LoadResources(const std::string& file) {
  auto pkg = std::make_unique<ResMan>();
  if (!pkg->Load(file)) return false;
  // Only a package that loaded replaces the kept one.
  g_owned = std::move(pkg);
  resman = g_owned.get();
  return true;
}

bool UiContext::GetImage(const std::string& name, SImage& image) {
  return CHECKED_T("((LogoApp*)AfxGetApp())->resman.GetImage(iname,icon)",
                   resman != nullptr && resman->GetImage(name, image));
}

}  // namespace ui
