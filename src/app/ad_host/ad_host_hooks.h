// The advert host of desktop and headless runs: the stand-in installed as the host, the script
// commands that steer it ("ad-host ok|fail|silent") or speak as the host ("host-send HANDLER
// ID"), and the "ads" field of --dump-state.
#pragma once

namespace app {

void RegisterAdHostHooks();
// Makes the stand-in the process's host for this run.
void InstallAdHostStandIn(bool headless);

}  // namespace app
