/*
 * Turns the module's connection and reminder statements into a request and hands it to
 * Dados::Leituras, which runs the reading on its own connection and calls back later. The result
 * leaves through the calculado or falhou signal. pedido fixes the six statements in the order that
 * the le closure passes them to leLembretes.
 */
#include "CalculoLembretes.h"

#include "Dados.h"
#include "Query.h"

#include <memory>

namespace {
const QString Tipo = QStringLiteral("lembretes");
} // namespace

CalculoLembretes::Pedido CalculoLembretes::pedido(Dados &d, QDate dia, QDate de, QDate ate)
{
    Pedido p;
    p.banco = d.DataBase.nome;
    p.parametros = d.DataBase.parametros;
    p.dia = dia;
    p.de = de;
    p.ate = ate;
    p.sql = {d.QryPromissoriasHoje.sql.texto(),     d.QryPromissoriasSemana.sql.texto(),
             sqlVencidasIndexada(),                 d.QryPromissoriasEmitidas.sql.texto(),
             d.QryAniversariantesHojeCount.sql.texto(), d.QryAniversariantesMesCount.sql.texto()};
    return p;
}

CalculoLembretes::CalculoLembretes(QObject *parent) : QObject(parent) {}

void CalculoLembretes::solicita(const Pedido &p)
{
    // Shared so that the result written by the le closure is the one pronto reads, each closure
    // holding its own copy of the pointer.
    auto resultado = std::make_shared<ContagemLembretes>();
    LeituraParalela::Pedido l;
    l.tipo = Tipo;
    l.dono = this;
    l.banco = p.banco;
    l.parametros = p.parametros;
    l.le = [p, resultado](LeituraParalela::Consultas &c) {
        *resultado = leLembretes(ConsultasLembretes{c.consulta(p.sql.value(0)), c.consulta(p.sql.value(1)),
                                                    c.consulta(p.sql.value(2)), c.consulta(p.sql.value(3)),
                                                    c.consulta(p.sql.value(4)), c.consulta(p.sql.value(5))},
                                 p.dia, p.de, p.ate);
    };
    // dia is copied in, so the signal carries the day of this request even if another request is
    // made meanwhile.
    l.pronto = [this, resultado, dia = p.dia] { Q_EMIT calculado(*resultado, dia); };
    l.falhou = [this](const QString &m) { Q_EMIT falhou(m); };
    dados().Leituras.solicita(std::move(l));
}

bool CalculoLembretes::ocupado() const { return dados().Leituras.ocupado(Tipo); }

void CalculoLembretes::encerra() { dados().Leituras.encerra(); }
