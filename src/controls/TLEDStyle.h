#pragma once

// The shapes and sizes of a TALed lamp.
enum class TLEDStyle
{
    LEDSmall,
    LEDLarge,
    LEDSqSmall,
    LEDSqLarge,
    LEDVertical,
    LEDHorizontal
};
