/*
 * Sends text commands to a driver with a 90 by 160 display and compares its JSON replies, to show
 * that a refused command adds only an `error` to the state reported before it.
 */
#include "drive/driver.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

namespace kovelta {
namespace {

TEST(driver, a_refused_command_says_why_and_changes_nothing) {
  const QTemporaryDir documents;
  driver phone({.documents = documents.path().toStdString(), .display = {90, 160}});
  const auto run = [&](const std::string& command) {
    return QJsonDocument::fromJson(QByteArray::fromStdString(phone.run(command))).object();
  };

  // The space shows that the file name runs to the end of the command.
  const QString shot = documents.filePath("a shot.png");
  EXPECT_FALSE(run("shot " + shot.toStdString()).contains("error"));
  EXPECT_EQ(QImage(shot).size(), QSize(90, 160));

  const QJsonObject before = run("state");
  for (const char* command : {"", "jump", "\xff\"\\", "down 1", "up 1 x", "wait", "wait -1",
                              "answer 0", "answer 9", "type a", "erase", "submit", "shot /"}) {
    QJsonObject after = run(command);
    EXPECT_TRUE(after.take("error").isString()) << command;
    EXPECT_EQ(after, before) << command;
  }
}

}  // namespace
}  // namespace kovelta
