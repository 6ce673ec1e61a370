/*
 * Checks how emitter XML becomes a ParticleDefinition and how its blend factors become a blend
 * mode. fromXml returns an optional: it holds a definition filled from the attributes of the
 * root's child elements, or nothing, with a reason written to the caller's string if one was
 * passed. The tests go from a full document to a sparse one with bad numbers, then to refused
 * input, and last to blendMode() on definitions filled by hand.
 */
#include "platform/particles/ParticleDefinition.h"

#include <gtest/gtest.h>

using platform::BlendMode;
using platform::EmitterType;
using platform::ParticleDefinition;

TEST(ParticleDefinition, ReadsEverySettingOfTheEmitterLayout) {
    // The spelling of the names is part of the check: particleLifeSpan stands beside
    // particleLifespanVariance, and FinishParticleSizeVariance begins with a capital. A variance
    // differs in value from the setting it belongs to, so swapping the two would show.
    auto def = ParticleDefinition::fromXml(R"(<?xml version="1.0"?>
        <particleEmitterConfig>
          <texture name="spark.png"/>
          <emitterType value="1"/> <maxParticles value="250"/> <duration value="2.5"/>
          <particleLifeSpan value="1.5"/> <particleLifespanVariance value="0.25"/>
          <sourcePositionVariance x="12" y="-3"/>
          <angle value="270"/> <angleVariance value="15"/> <speed value="80"/> <speedVariance value="8"/>
          <gravity x="5" y="300"/>
          <radialAcceleration value="-20"/> <radialAccelVariance value="2"/>
          <tangentialAcceleration value="40"/> <tangentialAccelVariance value="4"/>
          <maxRadius value="100"/> <maxRadiusVariance value="10"/> <minRadius value="5"/> <minRadiusVariance value="1"/>
          <rotatePerSecond value="90"/> <rotatePerSecondVariance value="9"/>
          <startParticleSize value="32"/> <startParticleSizeVariance value="3"/>
          <finishParticleSize value="8"/> <FinishParticleSizeVariance value="0.5"/>
          <rotationStart value="10"/> <rotationStartVariance value="1"/>
          <rotationEnd value="20"/> <rotationEndVariance value="2"/>
          <startColor red="1" green="0.5" blue="0.25" alpha="0.75"/>
          <startColorVariance red="0.1" green="0.2" blue="0.3" alpha="0.4"/>
          <finishColor red="0.5" green="0" blue="0" alpha="0"/>
          <finishColorVariance red="0" green="0" blue="0.05" alpha="0"/>
          <blendFuncSource value="770"/> <blendFuncDestination value="1"/>
        </particleEmitterConfig>)");
    ASSERT_TRUE(def.has_value());
    EXPECT_EQ(def->textureName, "spark.png");
    // Gravity is the default, so Radial shows that the element was read.
    EXPECT_EQ(def->emitterType, EmitterType::Radial);
    EXPECT_EQ(def->maxParticles, 250);
    EXPECT_EQ(def->duration, 2.5);
    EXPECT_EQ(def->lifespan, 1.5);
    EXPECT_EQ(def->lifespanVariance, 0.25);
    // One element fills two fields here, from its x and y attributes. The negative y stays -3: a
    // variance is neither clamped nor made positive.
    EXPECT_EQ(def->sourceVarianceX, 12);
    EXPECT_EQ(def->sourceVarianceY, -3);
    EXPECT_EQ(def->angle, 270);
    EXPECT_EQ(def->angleVariance, 15);
    EXPECT_EQ(def->speed, 80);
    EXPECT_EQ(def->speedVariance, 8);
    EXPECT_EQ(def->gravityX, 5);
    EXPECT_EQ(def->gravityY, 300);
    EXPECT_EQ(def->radialAcceleration, -20);
    EXPECT_EQ(def->radialAccelerationVariance, 2);
    EXPECT_EQ(def->tangentialAcceleration, 40);
    EXPECT_EQ(def->tangentialAccelerationVariance, 4);
    EXPECT_EQ(def->maxRadius, 100);
    EXPECT_EQ(def->maxRadiusVariance, 10);
    EXPECT_EQ(def->minRadius, 5);
    EXPECT_EQ(def->minRadiusVariance, 1);
    EXPECT_EQ(def->rotatePerSecond, 90);
    EXPECT_EQ(def->rotatePerSecondVariance, 9);
    EXPECT_EQ(def->startSize, 32);
    EXPECT_EQ(def->startSizeVariance, 3);
    EXPECT_EQ(def->finishSize, 8);
    EXPECT_EQ(def->finishSizeVariance, 0.5);
    EXPECT_EQ(def->rotationStart, 10);
    EXPECT_EQ(def->rotationStartVariance, 1);
    EXPECT_EQ(def->rotationEnd, 20);
    EXPECT_EQ(def->rotationEndVariance, 2);
    EXPECT_EQ(def->startColor.green, 0.5);
    EXPECT_EQ(def->startColor.alpha, 0.75);
    // 0.3 has no exact binary form, so this exact comparison holds only if the text is read to the
    // same double as the literal. A detour through float would fail it.
    EXPECT_EQ(def->startColorVariance.blue, 0.3);
    EXPECT_EQ(def->finishColor.red, 0.5);
    EXPECT_EQ(def->finishColorVariance.blue, 0.05);
    // The defaults give Normal, so Add shows that the factors came from the XML.
    EXPECT_EQ(def->blendMode(), BlendMode::Add);
}

TEST(ParticleDefinition, MissingSettingsKeepTheirDefaultsAndBadNumbersCountAsZero) {
    // Four kinds of trouble in one document: text that is no number, a number word that common
    // parsers accept, a value out of range and an element nobody knows. None of them makes the
    // whole document fail.
    auto def = ParticleDefinition::fromXml(
        "<particleEmitterConfig><speed value=\"fast\"/><gravity x=\"nan\" y=\"2\"/>"
        "<maxParticles value=\"1e9\"/><unknownThing value=\"3\"/></particleEmitterConfig>");
    ASSERT_TRUE(def.has_value());
    EXPECT_EQ(def->speed, 0);
    // A NaN let through would fail here, since it equals nothing, not even itself. The bad x
    // leaves its neighbour y untouched.
    EXPECT_EQ(def->gravityX, 0);
    EXPECT_EQ(def->gravityY, 2);
    // Too large is not the same as unreadable: 1e9 is cut to the upper limit instead of counting
    // as zero.
    EXPECT_EQ(def->maxParticles, 10000);
    EXPECT_EQ(def->emitterType, EmitterType::Gravity);
    EXPECT_EQ(def->duration, -1);
    EXPECT_EQ(def->blendMode(), BlendMode::Normal);
}

TEST(ParticleDefinition, SomethingElseIsRefusedWithAReason) {
    // In turn: empty, no markup, a root that is never closed, and well-formed XML with the wrong
    // root.
    for (const char* text : {"", "not xml at all", "<particleEmitterConfig>", "<otherRoot/>"}) {
        // A fresh string each time, so that a reason left by the previous text cannot pass for
        // this one.
        std::string error;
        EXPECT_FALSE(ParticleDefinition::fromXml(text, &error).has_value()) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
    // The error pointer may be left out. A file that cannot be opened gives an empty optional, not
    // an exception.
    EXPECT_FALSE(ParticleDefinition::fromFile("/nonexistent/particleNothing.pex").has_value());
}

TEST(ParticleDefinition, BlendFactorsMapToTheDisplayBlendModes) {
    struct Case {
        int source, destination;
        BlendMode mode;
    };
    // Neither factor decides alone: destination 771 gives Normal after 770 or 1, but Multiply
    // after 774.
    for (const Case& c :
         {Case{770, 771, BlendMode::Normal}, Case{1, 771, BlendMode::Normal}, Case{770, 1, BlendMode::Add},
          Case{1, 1, BlendMode::Add}, Case{774, 771, BlendMode::Multiply}, Case{0, 768, BlendMode::Multiply},
          Case{1, 769, BlendMode::Screen}}) {
        // The factors are set directly, which tests the mapping apart from the XML reading.
        ParticleDefinition def;
        def.blendFuncSource = c.source;
        def.blendFuncDestination = c.destination;
        EXPECT_EQ(def.blendMode(), c.mode) << c.source << "/" << c.destination;
    }
}
