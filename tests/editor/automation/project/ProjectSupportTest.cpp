// Making a project with the real make: the paths, the batch file, the refusals, a second make
// while one runs, and the command template of the options dialog.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "editor/automation/project/ProjectSupport.h"
#include "tests/editor/automation/AutomationFixture.h"

namespace {

class RecordingProjectView : public ProjectResultsView {
 public:
  bool PrepareProjectOutput() override {
    ++prepared;
    return true;
  }
  bool LoadProjectResults(const std::string& errorFile, const std::string&, bool&, bool&) override {
    std::ifstream in(errorFile);
    if (!in) return false;
    for (std::string line; std::getline(in, line);) text += line + "\n";
    return true;
  }
  void ShowProjectOutput() override {}
  int prepared = 0;
  std::string text;
};

class ProjectSupportTest : public AutomationTest {
 protected:
  void SetUp() override {
    AutomationTest::SetUp();
    MakeOptions();
    folder_ = temp_.File("my project");
    std::filesystem::create_directories(folder_);
  }
  std::string folder_;
};

TEST_F(ProjectSupportTest, MakesInTheProjectFolderAndRefusesASecondMakeMeanwhile) {
  TempFolder::Write(folder_ + "/Build.mak", "all:\n\t@sleep 1\n\t@echo built > out.txt\n");
  RecordingProjectView view;
  ProjectSupport project(nullptr, &view);
  project.SetProject(folder_ + "/Build.mak");
  EXPECT_EQ(project.ProjectName(), "Build.mak");
  EXPECT_EQ(project.ProjectFolder(), folder_ + "/");
  EXPECT_EQ(project.ErrorFile(), "build.err");
  ASSERT_TRUE(project.Make());
  EXPECT_TRUE(project.Running());
  EXPECT_FALSE(project.Make());  // 4148: the first one still runs
  PumpUntil([&] { return !project.Running(); });
  EXPECT_EQ(TempFolder::Read(folder_ + "/out.txt"), "built\n");
  EXPECT_EQ(TempFolder::Read(folder_ + "/VexaCC.BAT"), "make -f Build.mak > build.err 2>&1\n");
  EXPECT_EQ(view.text, "");     // make echoed nothing: the recipe lines are silent
  EXPECT_EQ(view.prepared, 2);  // at the start, and for the results
}

TEST_F(ProjectSupportTest, MissingOrNoProjectStartsNothing) {
  ProjectSupport project;
  project.SetProject("");
  EXPECT_FALSE(project.Make());  // 4155
  project.SetProject(folder_ + "/gone.mak");
  EXPECT_FALSE(project.Make());  // 4156
  EXPECT_EQ(project.Status(), 4127);
  EXPECT_FALSE(std::filesystem::exists(folder_ + "/VexaCC.BAT"));
  // A name without a folder gives empty names and an error file of the extension alone.
  project.SetProject("plain");
  EXPECT_EQ(project.ProjectName(), "");
  EXPECT_EQ(project.ErrorFile(), ".err");
}

TEST_F(ProjectSupportTest, TypedCommandBecomesTheTemplateAndItsPreview) {
  ProjectSupport project;
  EXPECT_FALSE(project.ParseCommandText("make all"));
  ASSERT_TRUE(project.ParseCommandText("MAKE -f SAMPLE.MAKEFILE -a 50%"));
  EXPECT_EQ(project.command, "MAKE -f %s -a 50%%");
  EXPECT_EQ(project.sampleName, "SAMPLE.MAK");
  EXPECT_EQ(project.CommandPreview(), "MAKE -f sample.mak -a 50%");
  EXPECT_EQ(project.sampleName, "sample.mak");
}

TEST_F(ProjectSupportTest, TheOtherModeRunsTheRunFileWithoutABatchFile) {
  TempFolder::Write(folder_ + "/Makefile", "all:\n\t@true\n");
  RecordingProjectView view;
  ProjectSupport project(nullptr, &view);
  project.batchMode = 0;
  project.runFile = "true";
  project.SetProject(folder_ + "/Makefile");
  ASSERT_TRUE(project.Make());  // the other mode runs the run file, writes no batch file
  PumpUntil([&] { return !project.Running(); });
  EXPECT_FALSE(std::filesystem::exists(folder_ + "/VexaCC.BAT"));
}

}  // namespace
