// The advert host of desktop and headless runs: the stand-in installed as the host (holding the
// game while its break card shows), the script commands that steer it ("ad-host
// break|ok|fail|silent") or speak as the host ("host-send HANDLER ID"), and the "ads" field of
// --dump-state.
#pragma once

namespace app {

void RegisterAdHostHooks();
// Makes the stand-in the process's host for this run.
void InstallAdHostStandIn();

}  // namespace app
