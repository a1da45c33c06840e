/*
 * Turns the ad kit's callbacks into log lines and, where the outcome matters, into a new haveAd
 * value or a call back into the adapter. AdNetworkSdk fills in the actions and the sdk reference
 * before it hands a listener to the kit. It polls haveAd to time its retries, while reloadAction
 * asks for the next advert at once. Rewards and failures go through getVideoReward, which settles
 * them a moment later rather than inside the callback.
 */
#include "ads/AdListeners.h"

#include "ads/AdNetworkSdk.h"
#include "engine/core/Log.h"

namespace tarvek {
namespace {

constexpr std::string_view kInit = "初始化";
constexpr std::string_view kVideo = "激励视频";
constexpr std::string_view kInterstitial = "插屏";
constexpr std::string_view kBanner = "Banner";

// `format` is the kind of advert, not a format string. A report without detail, such as a
// successful load from LocalAdKit, gives a line with one word fewer.
void LogReport(std::string_view format, std::string_view event, const AdKit::Report& report) {
    LogAd({format, event, report.placement, report.detail});
}

}  // namespace

void LogAd(std::initializer_list<std::string_view> words) {
    std::string line = "AdNetworkSdk ";
    for (const std::string_view word : words) {
        if (!word.empty()) line.append(word).append(" ");
    }
    Log::Write(Log::Level::Info, line);
}

void InitListener::OnInitSucceeded() {
    LogAd({kInit, "成功"});
}

void InitListener::OnInitFailed(const std::string& message) {
    LogAd({kInit, "失败", message});
}

void RewardedVideoListener::OnLoaded(const AdKit::Report& report) {
    LogReport(kVideo, "加载广告成功", report);
    haveAd = true;
}

void RewardedVideoListener::OnLoadFailed(const AdKit::Report& report) {
    LogReport(kVideo, "加载广告失败", report);
    haveAd = false;
}

void RewardedVideoListener::OnPlayStarted(const AdKit::Report& report) {
    LogReport(kVideo, "视频播放开始", report);
}

void RewardedVideoListener::OnPlayEnded(const AdKit::Report& report) {
    LogReport(kVideo, "视频播放结束", report);
}

// The flag is cleared so that hasVideo stops offering this advert, the failure is queued, and a
// new load starts without waiting for the countdown.
void RewardedVideoListener::OnPlayFailed(const AdKit::Report& report) {
    LogReport(kVideo, "视频播放失败", report);
    haveAd = false;
    sdk->getVideoReward(false);
    reloadAction();
}

void RewardedVideoListener::OnClosed(const AdKit::Report& report, bool rewarded) {
    LogReport(kVideo, "视频页面关闭", report);
    // After a reward the end of the video is announced by getVideoReward, so passing `rewarded` on
    // keeps it from being announced here as well.
    sdk->videoClosed(rewarded);
}

void RewardedVideoListener::OnClicked(const AdKit::Report& report) {
    LogReport(kVideo, "视频点击", report);
}

// The pending callback stays in this listener until the delayed payment takes it out, so starting
// the next load here does not disturb it.
void RewardedVideoListener::OnReward(const AdKit::Report& report) {
    LogReport(kVideo, "激励下发", report);
    sdk->getVideoReward(true);
    haveAd = false;
    reloadAction();
}

void InterstitialAdListener::OnLoaded(const AdKit::Report& report) {
    LogReport(kInterstitial, "加载广告成功", report);
    haveAd = true;
}

void InterstitialAdListener::OnLoadFailed(const AdKit::Report& report) {
    LogReport(kInterstitial, "加载广告失败", report);
    haveAd = false;
}

void InterstitialAdListener::OnShown(const AdKit::Report& report) {
    LogReport(kInterstitial, "广告展示", report);
}

// Asks for no reload itself: the countdown in AdNetworkSdk sees the cleared flag and loads again
// when it runs out.
void InterstitialAdListener::OnShowFailed(const AdKit::Report& report) {
    LogReport(kInterstitial, "广告展示失败", report);
    haveAd = false;
}

void InterstitialAdListener::OnClosed(const AdKit::Report& report) {
    LogReport(kInterstitial, "广告关闭", report);
    haveAd = false;
    reloadAction();
}

void InterstitialAdListener::OnClicked(const AdKit::Report& report) {
    LogReport(kInterstitial, "广告点击", report);
}

void InterstitialAdListener::OnVideoStarted(const AdKit::Report& report) {
    LogReport(kInterstitial, "广告开始播放视频", report);
}

void InterstitialAdListener::OnVideoEnded(const AdKit::Report& report) {
    LogReport(kInterstitial, "广告视频播放结束", report);
}

void InterstitialAdListener::OnVideoFailed(const AdKit::Report& report) {
    LogReport(kInterstitial, "广告播放视频失败", report);
    haveAd = false;
}

// A loaded banner is shown straight away through showAction, so this format keeps no haveAd flag.
void BannerAdListener::OnLoaded(const AdKit::Report& report) {
    LogReport(kBanner, "广告请求成功", report);
    showAction();
}

void BannerAdListener::OnLoadFailed(const AdKit::Report& report) {
    LogReport(kBanner, "广告请求失败", report);
}

void BannerAdListener::OnImpression(const AdKit::Report& report) {
    LogReport(kBanner, "广告展示", report);
}

void BannerAdListener::OnClicked(const AdKit::Report& report) {
    LogReport(kBanner, "广告点击", report);
}

void BannerAdListener::OnRefreshed(const AdKit::Report& report) {
    LogReport(kBanner, "广告自动刷新", report);
}

void BannerAdListener::OnRefreshFailed(const AdKit::Report& report) {
    LogReport(kBanner, "广告自动刷新失败", report);
}

void BannerAdListener::OnClosed(const AdKit::Report& report) {
    LogReport(kBanner, "广告关闭；某些厂商不支持", report);
}

void BannerAdListener::OnCloseTapped(const AdKit::Report& report) {
    LogReport(kBanner, "广告关闭；某些厂商不支持", report);
}

}  // namespace tarvek
