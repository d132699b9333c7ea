/*
 * Chains the start-up steps: the language comes first because the notification texts are
 * localised, and the level scene loads only once the advertising service reports ready.
 */
#include "world/level/BGame.h"

#include "framework/core/Locale.h"
#include "platform/scene/Engine.h"
#include "services/ads/AdsManager.h"
#include "services/notifications/GameNotificationsManager.h"
#include "world/state/SingletoneMain.h"

void BGame::OnStart() {
    // Subscribed before Init, so that an event raised during that call is not missed.
    LocaleComp->OnInitDone.Subscribe(*this, &BGame::OnLocaleReady);
    LocaleComp->Init();
}

void BGame::OnLocaleReady(bool /*tableLoaded*/) {
    LocaleComp->OnInitDone.Unsubscribe(*this);
    Notifications->Initialize("glimmerfen3d", ::Notifications::GameNotificationsManager::LocalisedTexts());
    Run(LoadLevelWhenAdsAreReady());
}

Routine BGame::LoadLevelWhenAdsAreReady() {
    Brevant::AdsManager::Instance().InitAdService();
    co_await Until(Brevant::AdsManager::Ready);
    Engine::Current().LoadScene(SingletoneMain::kLevelScene);
}
