// Always On Top, tiling with the target and the default size.
#include "shell/Main.h"

void TMainForm::actWindowFullViewExecute() {}
void TMainForm::actWindowMiniViewExecute() {}
void TMainForm::AlwaysOnTopClick() {}
void TMainForm::SetAlwaysOnTop(bool) {}
void TMainForm::TileWithTargetApp(int) {}
void TMainForm::actWindowTileBWTopExecute() {}
void TMainForm::actWindowTileBWLeftExecute() {}
void TMainForm::actWindowTileBWBottomExecute() {}
void TMainForm::actWindowTileBWRightExecute() {}
void TMainForm::actWindowDefaultSizeExecute() {}
void TMainForm::SaveMiniViewGeometry() {}
void TMainForm::RestoreMiniViewGeometry() {}
void TMainForm::pnlMoveBWMouseDown() {}
void TMainForm::pnlResizeBWMouseDown() {}
void TMainForm::OnResizeTopPanels() {}
void TMainForm::WMMove() {}
bool TMainForm::WMNCHitTest(const QPoint&) const { return false; }
