#pragma once
// Checks both that a statement throws the exception class and the exact text it carries.

#include <gtest/gtest.h>

#include <string>

#define EXPECT_THROW_MSG(statement, Exception, text)                   \
    do {                                                              \
        try {                                                         \
            statement;                                                \
            ADD_FAILURE() << "no exception: " #statement;             \
        } catch (const Exception& error) {                            \
            EXPECT_EQ(std::string(error.what()), text) << #statement; \
        }                                                             \
    } while (false)
