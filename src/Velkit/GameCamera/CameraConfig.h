#pragma once

#include "Velkit/Kit.h"
#include "engine/tween/Ease.h"

namespace velkit {

/// How the board camera zooms, pans and flicks. A size is orthographic: half the view's height in cells.
struct CameraConfig {
    float DefaultOrthoSizeTolerance = 0.01f;
    /// A flick is over within this distance of its target.
    float DistanceThresholdForIdleState = 2.0f;

    /// Change of size for a pinch of 100 pixels.
    float ZoomIntensity = 0.0f;
    /// Share of the remaining change of size made each frame.
    float ZoomLerpSpeed = 7.0f;
    float MinZoom = 0.0f;
    float MaxZoom = 0.0f;
    /// How far beyond the framed size the player may zoom out.
    float ZoomMaxOffset = 0.0f;
    bool IsClampMaxZoom = false;
    float ZoomPanIntensity = 0.0f;
    float ZoomPanLerpSpeed = 0.0f;
    /// How far a pinch may overshoot the largest size before it springs back.
    float OrthoOuterBoundRange = 0.0f;
    bool UseFixZoomOut = false;
    float FixMaxZoomOut = 0.0f;

    /// The playing size. A board framed larger opens with a look at the whole of it.
    float InitialZoomMin = 0.0f;
    float InitialZoomOffset = 0.0f;
    float InitialZoomDuration = 0.0f;
    Ease InitialZoomEase = Ease::OutQuad;
    float InitialZoomOutDuration = 0.0f;
    float InitialZoomStayDuration = 0.0f;
    Ease InitialZoomOutEase = Ease::OutQuad;

    float PanLerpSpeed = 10.0f;
    float PanDecay = 10.0f;
    /// Exponent of the resistance beyond the pan range.
    float PanElasticity = 0.9f;
    /// Extra pan speed when fully zoomed in.
    float PanSpeedCorrection = 0.0f;

    float BoosterZoomOutDuration = 0.5f;
    Ease BoosterZoomOutEase = Ease::OutQuad;
    float BoosterZoomOutMoveDuration = 0.5f;
    Ease BoosterZoomOutMoveEase = Ease::OutQuad;

    /// Swipe lengths in pixels.
    float FlickMinDistance = 0.0f;
    float FlickMaxDistance = 0.0f;
    float FlickMaxDuration = 0.0f;
    float FlickStrength = 0.0f;
    float FlickSpeed = 0.0f;
    float FlickMinSpeed = 0.0f;
    float FlickMaxSpeed = 0.0f;
    float FlickSpeedSwitchDuration = 0.2f;

    float AutoPanDuration = 0.0f;
    Ease AutoPanEase = Ease::OutQuad;

    RECORD_FIELDS(DefaultOrthoSizeTolerance, DistanceThresholdForIdleState, ZoomIntensity, ZoomLerpSpeed, MinZoom,
                  MaxZoom, ZoomMaxOffset, IsClampMaxZoom, ZoomPanIntensity, ZoomPanLerpSpeed, OrthoOuterBoundRange,
                  UseFixZoomOut, FixMaxZoomOut, InitialZoomMin, InitialZoomOffset, InitialZoomDuration, InitialZoomEase,
                  InitialZoomOutDuration, InitialZoomStayDuration, InitialZoomOutEase, PanLerpSpeed, PanDecay,
                  PanElasticity, PanSpeedCorrection, BoosterZoomOutDuration, BoosterZoomOutEase,
                  BoosterZoomOutMoveDuration, BoosterZoomOutMoveEase, FlickMinDistance, FlickMaxDistance,
                  FlickMaxDuration, FlickStrength, FlickSpeed, FlickMinSpeed, FlickMaxSpeed, FlickSpeedSwitchDuration,
                  AutoPanDuration, AutoPanEase);
};

} // namespace velkit
