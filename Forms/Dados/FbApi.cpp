/*
 * Wraps the Firebird object API. The master, utility and provider interfaces are fetched once, on
 * first use. Status owns an IStatus for a call, is checked with falhou or verifica, and is turned
 * by erro into an ErroBD.
 */
#include "FbApi.h"
#include "Win1252.h"

#include <ibase.h>

using namespace Firebird;

namespace FbApi {

IMaster *master()
{
    // A function-local static, initialised on the first call; every later call returns the same
    // interface.
    static IMaster *m = fb_get_master_interface();
    return m;
}

IUtil *util()
{
    static IUtil *u = master()->getUtilInterface();
    return u;
}

IProvider *provedor()
{
    static IProvider *p = master()->getDispatcher();
    return p;
}

Status::Status() : status_(master()->getStatus()), wrapper_(status_) {}
Status::~Status() { status_->dispose(); }

bool Status::falhou() const { return wrapper_.getState() & IStatus::STATE_ERRORS; }

void Status::verifica()
{
    if (falhou()) throw erro();
}

ErroBD Status::erro()
{
    char buffer[2048];
    const unsigned n = util()->formatStatus(buffer, sizeof buffer - 1, &wrapper_);
    // The formatted text is n bytes long and is decoded as Windows-1252.
    QString texto = Win1252::decodifica(buffer, qsizetype(n)).trimmed();

    QList<qint64> codigos;
    int erroSistema = 0;
    const intptr_t *v = wrapper_.getErrors();
    const int sqlcode = isc_sqlcode(reinterpret_cast<const ISC_STATUS *>(v));
    // The vector is a run of tagged arguments: engine codes are collected, the last OS error
    // number is kept, and string arguments are skipped as a length plus a pointer.
    while (v && *v != isc_arg_end) {
        switch (v[0]) {
        case isc_arg_gds: codigos.append(v[1]); v += 2; break;
        case isc_arg_cstring: v += 3; break;
        case isc_arg_unix: erroSistema = int(v[1]); v += 2; break;
        default: v += 2; break;
        }
    }
    // Cleared so this Status can serve the next call.
    wrapper_.init();
    return ErroBD(texto, sqlcode, codigos, erroSistema);
}

} // namespace FbApi
