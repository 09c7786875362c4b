// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

#include <optional>
#include <thread>

#include "adapters/net/curl_http_client.h"
#include "tests/adapters/net/loopback_server.h"

using namespace engine;
using namespace adapters;

namespace {

// A certificate made up for this test run and signed by itself: no one vouches for it.
struct SelfSigned {
    // The struct owns the key and the certificate and frees both in its destructor. A copy would
    // free them twice, so it must not be copied.
    EVP_PKEY* key = EVP_RSA_gen(2048);
    X509* cert = X509_new();
    SelfSigned() {
        ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
        // Valid from now for one hour, so the dates give no reason to refuse it.
        X509_gmtime_adj(X509_getm_notBefore(cert), 0);
        X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
        X509_set_pubkey(cert, key);
        X509_NAME* name = X509_get_subject_name(cert);
        // The name matches the address the client connects to. A length of -1 makes OpenSSL
        // measure the string.
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
        // Using the subject as issuer is what makes it self-signed.
        X509_set_issuer_name(cert, name);
        // Signing comes last because the signature covers all the fields set above.
        X509_sign(cert, key, EVP_sha256());
    }
    ~SelfSigned() {
        X509_free(cert);
        EVP_PKEY_free(key);
    }
};

TEST(Https, AServerWhoseCertificateNoOneVouchesForIsRefused) {
    SelfSigned id;
    httplib::SSLServer server(id.cert, id.key);
    ASSERT_TRUE(server.is_valid());
    bool served = false;
    server.Get("/config", [&](const httplib::Request&, httplib::Response& res) {
        served = true;
        res.set_content("{}", "application/json");
    });
    // Binding first makes the port known before the thread starts to serve.
    int port = server.bind_to_any_port("127.0.0.1");
    std::thread t([&] { server.listen_after_bind(); });

    MainThreadDispatcher dispatcher;
    std::optional<HttpResponse> got;
    {
        CurlHttpClient client(dispatcher);
        HttpRequest req;
        req.url = "https://127.0.0.1:" + std::to_string(port) + "/config";
        client.send(req, [&](HttpResponse r) { got = std::move(r); });
        // Only an EXPECT here: leaving the test early would destroy a thread that is still
        // joinable, which ends the program.
        EXPECT_TRUE(testing_support::drainUntil(dispatcher, [&] { return got.has_value(); }));
    }
    server.stop();
    t.join();
    ASSERT_TRUE(got);
    EXPECT_EQ(got->error, HttpResponse::Error::Network);
    EXPECT_NE(got->errorText.find("certificate"), std::string::npos) << got->errorText;
    // Read after the join, so the server thread can no longer write it.
    EXPECT_FALSE(served);
}

}  // namespace
