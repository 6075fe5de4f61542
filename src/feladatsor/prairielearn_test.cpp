#include "feladatsor/prairielearn.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The grader's image as PrairieLearn's grader host pulls it: a reference by
// Docker's grammar, in distribution/reference at 0965666a (regexp.go:
// pathComponent, domainAndPort, tag, digestPat; normalize.go,
// splitDockerDomain: which first part is a registry, and that a name of one
// part on Docker Hub is docker.io/library/NAME; reference.go: a name of at
// most 255 characters), with the tag this export requires.
TEST(PrairieLearn, DockerKep) {
  struct Eset {
    std::string kep;
    bool jo;
    const char* miert;
  };
  const std::string hosszu(250, 'a');
  const std::string kivonat = "@sha256:" + std::string(64, 'e');
  const Eset esetek[] = {
      {"tanszek/vesztesegmentes:1.0", true, "namespace, name and tag on Docker Hub"},
      {"tanszek/db-tervezes/ertekelo:2026.1", true, "a path of three parts"},
      {"tanszek/a.b__c-d--e:x", true, "the separators . __ and runs of -"},
      {"a.b__c/f:x", false, "a first part with . is a registry, where _ is not allowed"},
      {"ghcr.io/tanszek/ertekelo:latest", true, "another registry"},
      {"localhost:5000/ertekelo:t", true, "localhost with a port is a registry"},
      {"Registry/ertekelo:t", true, "an uppercase first part is a registry"},
      {"[::1]:5000/ertekelo:t", true, "an IPv6 registry with a port"},
      {"index.docker.io/tanszek/ertekelo:t", true, "the legacy Docker Hub domain with a namespace"},
      {"tanszek/ertekelo:1" + kivonat, true, "a tag and a digest"},
      {"tanszek/ertekelo:_w.1-A", true, "a tag of word characters, '.' and '-'"},
      {"vesztesegmentes-ertekelo", false, "bare: docker.io/library/, an official image"},
      {"vesztesegmentes-ertekelo:1", false, "bare with a tag: still official"},
      {"docker.io/ertekelo:1", false, "one part on Docker Hub is library/"},
      {"library/ertekelo:1", false, "the official namespace itself"},
      {"docker.io/library/ertekelo:1", false, "the official namespace, spelt in full"},
      {"tanszek/ertekelo", false, "no tag"},
      {"tanszek/ertekelo" + kivonat, false, "a digest but no tag"},
      {"tanszek/ertekelo:", false, "an empty tag"},
      {"tanszek/ertekelo:-1", false, "a tag starting with '-'"},
      {"tanszek/ertekelo:" + std::string(129, 't'), false, "a tag of 129 characters"},
      {"tanszek/Ertekelo:1", false, "uppercase in the path"},
      {"tanszek/ertekelo_:1", false, "a separator at the end of a part"},
      {"tanszek/ertekelo___x:1", false, "three underscores"},
      {"tanszek//ertekelo:1", false, "an empty part"},
      {"tanszek/ertekelo:1@sha256:abc", false, "a digest shorter than 32 hex digits"},
      {"-reg.io/a/b:1", false, "a registry starting with '-'"},
      {"reg.io:/a/b:1", false, "an empty port"},
      {"tanszek/" + hosszu + ":1", false, "a name over 255 characters with docker.io/"},
      {"tanszek/ertekelo:1 ", false, "a space"},
      {"", false, "empty"},
  };
  for (const Eset& e : esetek) EXPECT_EQ(DockerKepE(e.kep), e.jo) << e.miert << ": " << e.kep;
}

}  // namespace
